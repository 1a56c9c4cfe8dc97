#include "speaker.h"

QString speech::noEngine()
{
    return QStringLiteral("這台電腦沒有語音引擎，不能讀出時間");
}
