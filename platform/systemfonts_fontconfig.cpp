// Where Qt's fonts come from fontconfig (Linux): systemfonts.h.
#include "systemfonts.h"

#include <QByteArray>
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

} // namespace fonts
