// Speaking through SAPI, Windows' own speech, with one of the voices
// installed for each language (Windows 10 and 11 bring zh-TW and English
// ones). SAPI speaks asynchronously: a request returns at once, and the
// voice says when a text starts and ends through an event object, which a
// QWinEventNotifier watches on the speech thread.
#include "threadedspeaker.h"
#include "voicechoice.h"

#include <QWinEventNotifier>

#include <windows.h>
#include <sapi.h>
#include <sphelper.h>
#include <wrl/client.h>
#include <array>
#include <optional>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// A string value of a token's key, or an empty string.
QString value(ISpDataKey *key, const wchar_t *name)
{
    wchar_t *text = nullptr;
    if (!key || FAILED(key->GetStringValue(name, &text)) || !text)
        return {};
    const QString result = QString::fromWCharArray(text);
    CoTaskMemFree(text);
    return result;
}

// A voice's "Language" attribute lists language ids in hex ("404", or
// "804;404"): the first, as a locale.
QLocale localeOf(const QString &languages)
{
    bool ok = false;
    const uint id = languages.section(u';', 0, 0).toUInt(&ok, 16);
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (!ok || !LCIDToLocaleName(MAKELCID(id, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0))
        return QLocale::c();
    return QLocale(QString::fromWCharArray(name));
}

class SapiEngine : public speech::Engine
{
public:
    ~SapiEngine() override
    {
        stop();
        // The notifier waits on the voice's event object: it goes first.
        delete m_notifier;
        m_voices = {};
        m_tokens.clear();
        m_voice.Reset();
        if (m_comReady)
            CoUninitialize();
    }

    void start() override
    {
        m_comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        ComPtr<IEnumSpObjectTokens> tokens;
        if (!m_comReady || FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&m_voice)))
            || FAILED(SpEnumTokens(SPCAT_VOICES, nullptr, nullptr, &tokens))) {
            m_voice.Reset();
            emit started(speech::noEngine(), speech::noEngine());
            return;
        }
        QList<speech::VoiceInfo> infos;
        for (ComPtr<ISpObjectToken> token; tokens->Next(1, &token, nullptr) == S_OK;) {
            ComPtr<ISpDataKey> attributes;
            token->OpenKey(L"Attributes", &attributes);
            infos.append({value(attributes.Get(), L"Name"), localeOf(value(attributes.Get(), L"Language"))});
            m_tokens.push_back(token);
        }
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
            if (const qsizetype chosen = speech::chooseVoice(infos, language); chosen >= 0)
                m_voices[speech::indexOf(language)] = m_tokens[chosen];
        }
        watchSpeaking();
        voicesChosen(m_voices[0].Get() != nullptr, m_voices[1].Get() != nullptr);
    }

    void say(const QString &text, TextLanguage language) override
    {
        ISpObjectToken *voice = m_voices[speech::indexOf(language)].Get();
        if (!m_voice || !voice)
            return;
        const std::wstring words = text.toStdWString();
        if (FAILED(m_voice->SetVoice(voice))
            || FAILED(m_voice->Speak(words.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr))) {
            // A voice that cannot speak (Wine lists one) is no voice.
            m_voices[speech::indexOf(language)].Reset();
            voicesChosen(m_voices[0].Get() != nullptr, m_voices[1].Get() != nullptr);
        }
    }

    void stop() override
    {
        if (m_voice)
            m_voice->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
    }

private:
    // Asks the voice for the start and end of each text it speaks.
    void watchSpeaking()
    {
        const ULONGLONG streams = SPFEI(SPEI_START_INPUT_STREAM) | SPFEI(SPEI_END_INPUT_STREAM);
        if (FAILED(m_voice->SetInterest(streams, streams)) || FAILED(m_voice->SetNotifyWin32Event()))
            return;
        if (const HANDLE event = m_voice->GetNotifyEventHandle()) {
            m_notifier = new QWinEventNotifier(event, this);
            connect(m_notifier, &QWinEventNotifier::activated, this, &SapiEngine::takeEvents);
        }
    }

    // Takes the voice's queued events; the last start or end says whether
    // it is speaking now.
    void takeEvents()
    {
        std::optional<bool> speaking;
        SPEVENT event = {};
        ULONG fetched = 0;
        while (m_voice->GetEvents(1, &event, &fetched) == S_OK && fetched == 1) {
            if (event.eEventId == SPEI_START_INPUT_STREAM)
                speaking = true;
            else if (event.eEventId == SPEI_END_INPUT_STREAM)
                speaking = false;
            release(event);
        }
        if (speaking && *speaking != m_speaking) {
            m_speaking = *speaking;
            emit speakingChanged(m_speaking);
        }
    }

    // An event's parameter is the taker's to free, by its type.
    static void release(SPEVENT &event)
    {
        switch (event.elParamType) {
        case SPET_LPARAM_IS_TOKEN:
        case SPET_LPARAM_IS_OBJECT:
            if (event.lParam)
                reinterpret_cast<IUnknown *>(event.lParam)->Release();
            break;
        case SPET_LPARAM_IS_POINTER:
        case SPET_LPARAM_IS_STRING:
            CoTaskMemFree(reinterpret_cast<void *>(event.lParam));
            break;
        default:
            break;
        }
        event = {};
    }

    bool m_comReady = false;
    bool m_speaking = false;
    QWinEventNotifier *m_notifier = nullptr;
    ComPtr<ISpVoice> m_voice;
    std::vector<ComPtr<ISpObjectToken>> m_tokens;
    std::array<ComPtr<ISpObjectToken>, 2> m_voices;
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new ThreadedSpeaker(new SapiEngine, parent);
}
