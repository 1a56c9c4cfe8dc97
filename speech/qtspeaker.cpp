// Speaking through Qt TextToSpeech (speech-dispatcher on Linux), with Qt's
// engine on a thread of its own: starting it may launch a speech server,
// which takes a second or more, and listing its voices asks that server.
#include "speaker.h"
#include "voicechoice.h"

#include <QDeadlineTimer>
#include <QTextToSpeech>
#include <QThread>
#include <array>
#include <optional>

namespace {

std::size_t index(TextLanguage language)
{
    return language == TextLanguage::Chinese ? 0 : 1;
}

QString noVoice(TextLanguage language)
{
    return language == TextLanguage::Chinese ? QStringLiteral("這台電腦沒有中文語音，不能讀出時間")
                                             : QStringLiteral("這台電腦沒有英文語音，不能讀出時間");
}

// Lives on the speech thread: Qt's engine and the voice chosen for each language.
class Engine : public QObject
{
    Q_OBJECT

public:
    ~Engine() override { stop(); }

    void start()
    {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            emit started(speech::noEngine(), speech::noEngine());
            return;
        }
        m_tts = new QTextToSpeech(this);
        connect(m_tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit speakingChanged(state == QTextToSpeech::Speaking); });
        if (m_tts->state() == QTextToSpeech::Error) {
            const QString failed = QStringLiteral("語音引擎未能啟動（%1），不能讀出時間").arg(m_tts->errorString());
            emit started(failed, failed);
            return;
        }
        // Every voice of every locale: some engines list a voice under no
        // locale of its language.
        QList<QVoice> voices;
        QList<speech::VoiceInfo> infos;
        for (const QLocale &locale : m_tts->availableLocales()) {
            m_tts->setLocale(locale);
            for (const QVoice &voice : m_tts->availableVoices()) {
                voices.append(voice);
                infos.append({voice.name(), locale});
            }
        }
        QString missing[2];
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
            const qsizetype chosen = speech::chooseVoice(infos, language);
            if (chosen >= 0)
                m_voices[index(language)] = {infos[chosen].locale, voices[chosen]};
            else
                missing[index(language)] = noVoice(language);
        }
        emit started(missing[0], missing[1]);
    }

    void say(const QString &text, TextLanguage language)
    {
        const auto &voice = m_voices[index(language)];
        if (!m_tts || !voice)
            return;
        m_tts->stop();
        m_tts->setLocale(voice->first);
        m_tts->setVoice(voice->second);
        m_tts->say(text);
    }

    void stop()
    {
        if (m_tts)
            m_tts->stop();
    }

signals:
    // What each language lacks, or empty strings where it can be spoken.
    void started(const QString &chinese, const QString &english);
    void speakingChanged(bool speaking);

private:
    QTextToSpeech *m_tts = nullptr;
    std::array<std::optional<std::pair<QLocale, QVoice>>, 2> m_voices;
};

class QtSpeaker : public Speaker
{
public:
    explicit QtSpeaker(QObject *parent)
        : Speaker(parent)
        , m_thread(new QThread)
        , m_engine(new Engine)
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

    void start() override
    {
        if (m_started)
            return;
        m_started = true;
        m_thread->start(QThread::LowPriority);
        QMetaObject::invokeMethod(m_engine, &Engine::start);
    }

    ~QtSpeaker() override
    {
        if (!m_started) {
            delete m_engine;
            delete m_thread;
            return;
        }
        // The engine stops speaking as it goes, with its thread.
        m_thread->quit();
        if (m_thread->wait(QDeadlineTimer(3000)))
            delete m_thread;
        // Otherwise the engine is stuck starting (a speech server that never
        // answers): the program does not wait for it, and its thread ends
        // with the process.
    }

    void say(const QString &text, TextLanguage language) override
    {
        start();
        QMetaObject::invokeMethod(m_engine, [engine = m_engine, text, language] { engine->say(text, language); });
    }

    void stop() override { QMetaObject::invokeMethod(m_engine, &Engine::stop); }

    QString unavailable(TextLanguage language) const override { return m_missing[index(language)]; }

private:
    QThread *m_thread;
    Engine *m_engine;
    std::array<QString, 2> m_missing;
    bool m_started = false;
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new QtSpeaker(parent);
}

#include "qtspeaker.moc"
