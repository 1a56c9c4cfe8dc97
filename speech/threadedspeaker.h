#pragma once

#include "speaker.h"

#include <array>
#include <chrono>

class QThread;

namespace speech {

// A language's place in the engines' tables.
inline std::size_t indexOf(TextLanguage language)
{
    return language == TextLanguage::Chinese ? 0 : 1;
}

// An engine that speaks on the speech thread: every call comes there.
class Engine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the engine and chooses a voice for each language, then emits
    // started(); a failure is a reason in place of a voice.
    virtual void start() = 0;
    // Says `text` in the voice of `language`, cutting short what went before.
    virtual void say(const QString &text, TextLanguage language) = 0;
    virtual void stop() = 0;

signals:
    // Why each language cannot be spoken, or an empty string where it can.
    void started(const QString &chinese, const QString &english);
    void speakingChanged(bool speaking);

protected:
    // Emits started() for the voices an engine has: each language without
    // one gets its reason.
    void voicesChosen(bool chinese, bool english)
    {
        emit started(chinese ? QString() : noVoice(TextLanguage::Chinese),
                     english ? QString() : noVoice(TextLanguage::English));
    }
};

// The speaker the window holds: it hands each request to its engine on a
// thread of the engine's own, so that an engine's start (a speech server
// launched, voices listed) and its speaking never hold the window up.
class ThreadedSpeaker : public Speaker
{
public:
    // Takes `engine`, which starts with the thread, when asked to. Going, it
    // waits for the thread up to `stopWait`.
    ThreadedSpeaker(Engine *engine, QObject *parent, std::chrono::milliseconds stopWait = std::chrono::seconds(3));
    ~ThreadedSpeaker() override;

    void start() override;
    void say(const QString &text, TextLanguage language) override;
    void stop() override;
    QString unavailable(TextLanguage language) const override;

private:
    QThread *m_thread;
    Engine *m_engine;
    std::chrono::milliseconds m_stopWait;
    std::array<QString, 2> m_missing;
    bool m_started = false;
};

} // namespace speech
