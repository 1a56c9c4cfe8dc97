#include "voicechoice.h"

namespace speech {

namespace {

// Lower is better; -1 cannot read the language.
int rank(const VoiceInfo &voice, TextLanguage language)
{
    const QLocale &l = voice.locale;
    int r = -1;
    if (language == TextLanguage::English) {
        if (l.language() == QLocale::English)
            r = l.territory() == QLocale::UnitedStates ? 0 : l.territory() == QLocale::UnitedKingdom ? 1 : 2;
    } else if (l.language() == QLocale::Chinese && l.territory() != QLocale::HongKong
               && l.territory() != QLocale::Macau) {
        r = l.territory() == QLocale::Taiwan ? 0 : 1;
    } else if (voice.name.contains(QLatin1String("Mandarin"), Qt::CaseInsensitive)) {
        r = 2;
    }
    if (r < 0)
        return r;
    return r * 2 + (voice.name.contains(u'+') ? 1 : 0);
}

} // namespace

qsizetype chooseVoice(const QList<VoiceInfo> &voices, TextLanguage language)
{
    qsizetype best = -1;
    int bestRank = 0;
    for (qsizetype i = 0; i < voices.size(); ++i) {
        const int r = rank(voices[i], language);
        // Of voices alike, the shortest name is the plainest: "English
        // (America)" before "English (Caribbean)", listed under en_US too.
        if (r >= 0 && (best < 0 || r < bestRank
                       || (r == bestRank && voices[i].name.size() < voices[best].name.size()))) {
            best = i;
            bestRank = r;
        }
    }
    return best;
}

} // namespace speech
