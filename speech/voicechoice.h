#pragma once

#include "timetext.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace speech {

// A voice as an engine lists it.
struct VoiceInfo
{
    QString name;
    QLocale locale;
};

// The voice that reads texts of `language` aloud, as an index into `voices`,
// or -1 where none can. Chinese wants Mandarin, best as spoken in Taiwan:
// a zh_TW voice, then another Mandarin locale's, then a voice named as
// Mandarin whatever its locale (espeak-ng's, which Qt 6.4 lists under none);
// Cantonese (zh_HK, yue) would read the numerals in another tongue. English
// takes en_US, then en_GB, then any English. Plain voices go before their
// variants ("name+variant"), and a shorter name before a longer one.
qsizetype chooseVoice(const QList<VoiceInfo> &voices, TextLanguage language);

} // namespace speech
