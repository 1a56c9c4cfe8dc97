#pragma once

#include <future>

namespace fonts {

// Loads the system's fonts where the font system needs it: fontconfig reads
// its configuration and every font cache at its first use, and Wine's Tahoma
// joins them as an application font. Loads once; a call during the load
// waits for it. Elsewhere it does nothing.
void loadSystemFonts();

// Lets Qt keep ready the glyphs of texts up to `pixels` device pixels high:
// Qt's raster engine keeps them only up to 64 pixels and draws larger ones
// from their outlines on every paint. Call before the QGuiApplication exists;
// afterwards it does nothing. A setting of the user's own wins.
void cacheGlyphsUpTo(int pixels);

// Runs loadSystemFonts() on a thread of its own while the application
// starts, which uses no fonts: make it before the QApplication.
// The future of std::async waits for the thread when it goes.
class SystemFontsPreload
{
    std::future<void> m_loading = std::async(std::launch::async, loadSystemFonts);
};

} // namespace fonts
