// Speaking through Qt TextToSpeech: speech-dispatcher on Linux.
#include "threadedspeaker.h"
#include "voicechoice.h"

#include <QTextToSpeech>
#include <array>
#include <optional>

namespace {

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
        m_tts = new QTextToSpeech(this);
        connect(m_tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit speakingChanged(state == QTextToSpeech::Speaking); });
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
                missing[index(language)] = speech::noVoice(language);
        }
        emit started(missing[0], missing[1]);
    }

    void say(const QString &text, TextLanguage language) override
    {
        const auto &voice = m_voices[index(language)];
        if (!m_tts || !voice)
            return;
        m_tts->stop();
        m_tts->setLocale(voice->first);
        m_tts->setVoice(voice->second);
        m_tts->say(text);
    }

    void stop() override
    {
        if (m_tts)
            m_tts->stop();
    }

private:
    static std::size_t index(TextLanguage language) { return language == TextLanguage::Chinese ? 0 : 1; }

    QTextToSpeech *m_tts = nullptr;
    std::array<std::optional<std::pair<QLocale, QVoice>>, 2> m_voices;
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new ThreadedSpeaker(new QtEngine, parent);
}
