#include "threadedspeaker.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace speech {

ThreadedSpeaker::ThreadedSpeaker(Engine *engine, QObject *parent, std::chrono::milliseconds stopWait)
    : Speaker(parent)
    , m_thread(new QThread)
    , m_engine(engine)
    , m_stopWait(stopWait)
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_engine->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    connect(m_engine, &Engine::started, this, [this](const QString &chinese, const QString &english) {
        m_missing = {chinese, english};
        emit voicesFound();
    });
    connect(m_engine, &Engine::speakingChanged, this, &Speaker::speakingChanged);
}

ThreadedSpeaker::~ThreadedSpeaker()
{
    if (!m_started) {
        delete m_engine;
        delete m_thread;
        return;
    }
    // The engine stops speaking as it goes, with its thread.
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(m_stopWait.count()))) {
        delete m_thread;
        return;
    }
    // The engine is stuck starting (a speech server that never answers), and
    // a thread cannot be stopped from outside. The speaker goes only as the
    // program ends: it ends here, at once, rather than wait without end or
    // tear down the libraries that thread is still inside and crash on the
    // way out. Only the program's own output is flushed: a speech library's
    // reader thread may be blocked holding the lock of its socket's stream,
    // which flushing every stream would wait for without end.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

void ThreadedSpeaker::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread->start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_engine, &Engine::start);
}

void ThreadedSpeaker::say(const QString &text, TextLanguage language)
{
    start();
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, text, language] { engine->say(text, language); });
}

void ThreadedSpeaker::stop()
{
    QMetaObject::invokeMethod(m_engine, &Engine::stop);
}

QString ThreadedSpeaker::unavailable(TextLanguage language) const
{
    return m_missing[indexOf(language)];
}

} // namespace speech
