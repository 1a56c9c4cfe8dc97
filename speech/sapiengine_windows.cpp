// Speaking through SAPI, Windows' own speech, with one of the voices
// installed for each language (Windows 10 and 11 bring zh-TW and English
// ones). SAPI speaks asynchronously: a request returns at once.
#include "threadedspeaker.h"
#include "voicechoice.h"

#include <windows.h>
#include <sapi.h>
#include <sphelper.h>
#include <wrl/client.h>
#include <array>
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
    bool m_comReady = false;
    ComPtr<ISpVoice> m_voice;
    std::vector<ComPtr<ISpObjectToken>> m_tokens;
    std::array<ComPtr<ISpObjectToken>, 2> m_voices;
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new ThreadedSpeaker(new SapiEngine, parent);
}
