#pragma once

// Loading the system's fonts where that is slow enough to start early:
// fontconfig (Linux) reads its configuration and every font cache at its
// first use, well into the first frame if left to Qt. In the browser the
// program loads the faces it brings. Elsewhere Qt's own font database reads
// the system's fonts when first asked, and nothing is loaded.
#include <future>

namespace fonts {

#if defined(TIMERULER_FONTCONFIG)
// Loads fontconfig's fonts, and Wine's Tahoma among them as an application
// font. Loads once; a call during the load waits for it.
void loadSystemFonts();
#elif defined(TIMERULER_BUNDLED_FONTS)
// Loads the program's own faces. Call after the QGuiApplication exists.
void loadSystemFonts();
#else
inline void loadSystemFonts() {}
#endif

#if defined(TIMERULER_FONTCONFIG) || defined(TIMERULER_BUNDLED_FONTS)
// Qt's FreeType engine (6.4 and 6.8 alike) keeps a glyph cache of its own
// that ignores QT_MAX_CACHED_GLYPH_SIZE and yields no image for a glyph above
// 64 pixels, so that the text would vanish. Turns it off, unless the user
// set it, so that Qt's raster engine caches the glyphs itself. Call before
// the QGuiApplication exists. The browser's Qt draws with FreeType too.
void leaveGlyphsToRasterCache();
#else
inline void leaveGlyphsToRasterCache() {}
#endif

#if defined(TIMERULER_FONTCONFIG)
// Runs loadSystemFonts() on a thread of its own while the application
// starts, which uses no fonts: make it before the QApplication.
// The future of std::async waits for the thread when it goes.
class SystemFontsPreload
{
    std::future<void> m_loading = std::async(std::launch::async, loadSystemFonts);
};
#else
class SystemFontsPreload
{
};
#endif

} // namespace fonts
