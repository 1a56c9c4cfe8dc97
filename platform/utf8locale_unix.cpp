// POSIX: the C library's character type, which a bare system leaves at "C"
// (utf8locale.h).
#include "utf8locale.h"

#include <QByteArray>
#include <clocale>
#include <langinfo.h>

namespace utf8locale {

namespace {

bool characterTypeIsUtf8()
{
    const QByteArray codeset = nl_langinfo(CODESET);
    return codeset.compare("UTF-8", Qt::CaseInsensitive) == 0
        || codeset.compare("utf8", Qt::CaseInsensitive) == 0;
}

} // namespace

void chooseForQt()
{
    if (!std::setlocale(LC_ALL, "") || characterTypeIsUtf8())
        return;
    // The same locale in UTF-8 where it exists ("en_US" -> "en_US.UTF-8"),
    // otherwise C.UTF-8, as Qt chooses.
    QByteArray name = std::setlocale(LC_CTYPE, nullptr);
    if (const qsizetype dot = name.indexOf('.'); dot != -1)
        name.truncate(dot);
    if (const qsizetype at = name.indexOf('@'); at != -1)
        name.truncate(at);
    name += ".UTF-8";
    if (!std::setlocale(LC_CTYPE, name.constData())) {
        name = "C.UTF-8";
        if (!std::setlocale(LC_CTYPE, name.constData()))
            return;
    }
    // LC_ALL overrides LC_CTYPE: where the user set it, it carries the choice.
    qputenv(qEnvironmentVariableIsSet("LC_ALL") ? "LC_ALL" : "LC_CTYPE", name);
}

} // namespace utf8locale
