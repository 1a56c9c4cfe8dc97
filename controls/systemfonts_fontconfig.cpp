#include "systemfonts.h"

#include <QCoreApplication>
#include <fontconfig/fontconfig.h>
#include <mutex>

namespace fonts {

void loadSystemFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Wine's Tahoma lives outside fontconfig's folders.
        if (FcInit())
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>("/usr/share/wine/fonts/tahoma.ttf"));
    });
}

void cacheGlyphsUpTo(int pixels)
{
    if (QCoreApplication::instance() || qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        return;
    qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray::number(pixels));
    // Qt's FreeType engine (6.4 and 6.8 alike) keeps a cache of its own,
    // which ignores that limit and yields no image for a glyph above 64
    // pixels, so that the text would vanish. Without it, Qt's raster engine
    // caches the glyphs itself.
    if (!qEnvironmentVariableIsSet("QT_NO_FT_CACHE"))
        qputenv("QT_NO_FT_CACHE", "1");
}

} // namespace fonts
