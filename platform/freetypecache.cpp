// Where Qt draws text with FreeType (Linux, and the browser): systemfonts.h.
#include "systemfonts.h"

#include <QByteArray>

namespace fonts {

void leaveGlyphsToRasterCache()
{
    if (!qEnvironmentVariableIsSet("QT_NO_FT_CACHE"))
        qputenv("QT_NO_FT_CACHE", "1");
}

} // namespace fonts
