// The browser (Qt for WebAssembly): a page has no fonts of the system's that
// the program can count on, so its faces travel inside it, cut down to the
// characters it draws, as resources under :/faces (systemfonts.h).
#include "systemfonts.h"

#include <QDir>
#include <QFontDatabase>

namespace fonts {

void loadSystemFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const QString &face : QDir(QStringLiteral(":/faces")).entryList(QDir::Files))
        QFontDatabase::addApplicationFont(QStringLiteral(":/faces/") + face);
}

} // namespace fonts
