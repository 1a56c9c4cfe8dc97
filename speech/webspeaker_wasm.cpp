// The browser (Qt for WebAssembly): speaking through the page's own speech
// synthesis (the Web Speech API), which speaks asynchronously and on the
// browser's side, so no thread of the program's own is needed. Browsers list
// their voices a moment after the page asks, and tell the end of an
// utterance only to script callbacks: the speaker looks for voices, and
// whether the browser is still speaking, on a short timer.
#include "speaker.h"
#include "threadedspeaker.h" // speech::indexOf
#include "voicechoice.h"

#include <QTimer>
#include <array>
#include <chrono>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// How long a browser may take to list its voices before the speak buttons
// say there are none: most list them within a second of the first ask.
// Chromium on Linux lists speech-dispatcher's (thousands, with espeak-ng)
// seconds later, so an empty list is looked at again every second until
// the voices come.
constexpr int VoicePolls = 20;
constexpr std::chrono::milliseconds PollInterval(100);
constexpr std::chrono::milliseconds LateVoicesInterval(1000);

class WebSpeaker : public Speaker
{
public:
    explicit WebSpeaker(QObject *parent)
        : Speaker(parent)
    {
        m_poll.setInterval(PollInterval);
        connect(&m_poll, &QTimer::timeout, this, &WebSpeaker::poll);
        m_lateVoices.setInterval(LateVoicesInterval);
        connect(&m_lateVoices, &QTimer::timeout, this, [this] {
            if (m_synthesis.call<val>("getVoices")["length"].as<int>() == 0)
                return;
            m_lateVoices.stop();
            chooseVoices();
        });
    }

    void start() override
    {
        if (m_started)
            return;
        m_started = true;
        m_synthesis = val::global("speechSynthesis");
        if (m_synthesis.isUndefined() || m_synthesis.isNull()) {
            m_missing = {speech::noEngine(), speech::noEngine()};
            emit voicesFound();
            return;
        }
        m_voicePolls = VoicePolls;
        if (!chooseVoices())
            m_poll.start();
    }

    void say(const QString &text, TextLanguage language) override
    {
        start();
        const val &voice = m_voices[speech::indexOf(language)];
        if (voice.isUndefined())
            return;
        val utterance = val::global("SpeechSynthesisUtterance").new_(text.toStdString());
        utterance.set("voice", voice);
        utterance.set("lang", voice["lang"]);
        m_synthesis.call<void>("cancel");
        m_synthesis.call<void>("speak", utterance);
        setSpeaking(true);
        m_poll.start();
    }

    void stop() override
    {
        if (!m_synthesis.isUndefined())
            m_synthesis.call<void>("cancel");
        setSpeaking(false);
    }

    QString unavailable(TextLanguage language) const override { return m_missing[speech::indexOf(language)]; }

private:
    // Takes a voice for each language from the browser's list. Returns false
    // while the list is still empty.
    bool chooseVoices()
    {
        const val voices = m_synthesis.call<val>("getVoices");
        const int count = voices["length"].as<int>();
        if (count == 0 && --m_voicePolls > 0)
            return false;
        QList<speech::VoiceInfo> infos;
        for (int i = 0; i < count; ++i) {
            const val voice = voices[i];
            // Browsers give BCP 47 tags ("zh-TW"), which QLocale reads.
            infos.append({QString::fromStdString(voice["name"].as<std::string>()),
                          QLocale(QString::fromStdString(voice["lang"].as<std::string>()))});
        }
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
            const qsizetype chosen = speech::chooseVoice(infos, language);
            m_voices[speech::indexOf(language)] = chosen >= 0 ? val(voices[int(chosen)]) : val::undefined();
            m_missing[speech::indexOf(language)] = chosen >= 0 ? QString() : speech::noVoice(language);
        }
        m_voicesKnown = true;
        if (count == 0)
            m_lateVoices.start();
        emit voicesFound();
        return true;
    }

    void poll()
    {
        if (!m_voicesKnown && !chooseVoices())
            return;
        setSpeaking(m_synthesis["speaking"].as<bool>());
        if (!m_speaking)
            m_poll.stop();
    }

    void setSpeaking(bool speaking)
    {
        if (speaking == m_speaking)
            return;
        m_speaking = speaking;
        emit speakingChanged(speaking);
    }

    QTimer m_poll;
    QTimer m_lateVoices;
    val m_synthesis = val::undefined();
    std::array<val, 2> m_voices{val::undefined(), val::undefined()};
    std::array<QString, 2> m_missing;
    int m_voicePolls = 0;
    bool m_started = false;
    bool m_voicesKnown = false;
    bool m_speaking = false;
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new WebSpeaker(parent);
}
