// Speaking through Qt TextToSpeech: speech-dispatcher on Linux.
#include "threadedspeaker.h"
#include "voicechoice.h"

#include <QTextToSpeech>
#include <array>
#include <optional>

namespace {

// Until start() has found a voice for a language, say() silently ignores text in it.
class QtEngine : public speech::Engine
{
public:
    ~QtEngine() override { stop(); }

    void start() override
    {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            emit started(speech::noEngine(), speech::noEngine());
            return;
        }
        // Created here rather than in the constructor, so that it belongs to the thread that runs
        // start().
        m_tts = new QTextToSpeech(this);
        connect(m_tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit speakingChanged(state == QTextToSpeech::Speaking); });
        // m_tts stays set after a failure, but m_voices is still empty, so say() returns early.
        if (m_tts->state() == QTextToSpeech::Error) {
            const QString failed = speech::engineFailed(m_tts->errorString());
            emit started(failed, failed);
            return;
        }
        // Every voice of every locale: speech-dispatcher lists espeak-ng's
        // Mandarin under no locale of its language.
        QList<QVoice> voices;
        QList<speech::VoiceInfo> infos;
        for (const QLocale &locale : m_tts->availableLocales()) {
            // availableVoices() answers for the current locale, so each locale is set before
            // asking.
            m_tts->setLocale(locale);
            for (const QVoice &voice : m_tts->availableVoices()) {
                voices.append(voice);
                // Appended in step with `voices`: an index chosen from one list picks the same
                // voice in the other.
                infos.append({voice.name(), locale});
            }
        }
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
            if (const qsizetype chosen = speech::chooseVoice(infos, language); chosen >= 0)
                m_voices[speech::indexOf(language)] = {infos[chosen].locale, voices[chosen]};
        }
        voicesChosen(m_voices[0].has_value(), m_voices[1].has_value());
    }

    void say(const QString &text, TextLanguage language) override
    {
        const auto &voice = m_voices[speech::indexOf(language)];
        if (!m_tts || !voice)
            return;
        // New text replaces what is being spoken. The voice is set after the locale, because
        // changing the locale can change the voice.
        m_tts->stop();
        m_tts->setLocale(voice->first);
        m_tts->setVoice(voice->second);
        m_tts->say(text);
    }

    void stop() override
    {
        // Null if start() never ran or found no engine; the destructor comes through here too.
        if (m_tts)
            m_tts->stop();
    }

private:
    QTextToSpeech *m_tts = nullptr;
    std::array<std::optional<std::pair<QLocale, QVoice>>, 2> m_voices;
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new ThreadedSpeaker(new QtEngine, parent);
}
