/*
 * Words the reasons a time goes unspoken, in Chinese even where the English voice is missing;
 * engineFailed() alone adds a detail.
 */
#include "speaker.h"

QString speech::noEngine()
{
    return QStringLiteral("這台電腦沒有語音引擎，不能讀出時間");
}

QString speech::noVoice(TextLanguage language)
{
    return language == TextLanguage::Chinese ? QStringLiteral("這台電腦沒有中文語音，不能讀出時間")
                                             : QStringLiteral("這台電腦沒有英文語音，不能讀出時間");
}

QString speech::engineFailed(const QString &why)
{
    return QStringLiteral("語音引擎未能啟動（%1），不能讀出時間").arg(why);
}
