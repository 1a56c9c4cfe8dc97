#include "systemfonts.h"

#include <QCoreApplication>

namespace fonts {

// Qt's own font database reads the system's fonts when first asked.
void loadSystemFonts() {}

void cacheGlyphsUpTo(int pixels)
{
    if (!QCoreApplication::instance() && !qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray::number(pixels));
}

} // namespace fonts
