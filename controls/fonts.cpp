#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace fonts {

namespace {
const QString KaiFace = QStringLiteral("AR PL UKai TW");
const QString MingFace = QStringLiteral("AR PL UMing TW");
const QString SansFace = QStringLiteral("Liberation Sans");
const QString SerifFace = QStringLiteral("Liberation Serif");
const QString SymbolFace = QStringLiteral("DejaVu Sans");
// Wine's Tahoma lives outside fontconfig's folders.
constexpr char TahomaPath[] = "/usr/share/wine/fonts/tahoma.ttf";
const QString TahomaFile = QString::fromLatin1(TahomaPath);
} // namespace

FcConfig *loadSystemConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (loaded) {
        // Without a cache folder every start would scan the font files.
        FcStrList *cacheDirs = FcConfigGetCacheDirs(config);
        loaded = cacheDirs && FcStrListNext(cacheDirs);
        FcStrListDone(cacheDirs);
    }
    if (!loaded || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    // Wine's Tahoma joins as an application font, read here rather than on
    // the window's thread (Qt would otherwise add it in installSubstitutes).
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(TahomaPath));
    return config;
}

Configuration::Configuration()
    : m_loading(std::async(std::launch::async, loadSystemConfiguration))
{
}

Configuration::~Configuration()
{
    if (m_loading.valid())
        if (FcConfig *config = m_loading.get())
            FcConfigDestroy(config);
}

bool Configuration::install()
{
    if (!m_loading.valid())
        return false;
    FcConfig *config = m_loading.get();
    if (!config)
        return false;
    const bool installed = FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds a reference of its own
    return installed;
}

namespace {
// The installed faces a layout face resolves to, first the one that shows
// it. The Latin faces' stand-ins fall back to a Ming face for the Chinese
// that the 12-hour text and the tiles put into them. Fonts name these faces
// directly: naming the layout's face would send Qt to fontconfig for a
// fallback list of that name before it turns to the substitutes, once per
// face and writing system.
QStringList installedFaces(const QString &family)
{
    if (family == Kai)
        return {KaiFace};
    if (family == Ming)
        return {MingFace};
    if (family == Arial)
        return {SansFace, MingFace};
    if (family == TimesNewRoman)
        return {SerifFace};
    if (family == Tahoma) // installed under its own name; where it is missing, Sans stands in
        return {Tahoma, SansFace, MingFace};
    if (family == Symbol)
        return {SymbolFace};
    return {family};
}
} // namespace

void installSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    if (QFile::exists(TahomaFile) && !QFontDatabase::families().contains(Tahoma))
        QFontDatabase::addApplicationFont(TahomaFile);

    // A font that names a layout face directly finds the same installed faces.
    for (const QString &family : {Kai, Ming, Arial, TimesNewRoman, Tahoma, Symbol}) {
        QStringList faces = installedFaces(family);
        faces.removeAll(family);
        QFont::insertSubstitutions(family, faces);
    }
}

QFont face(const QString &family, int pixelHeight)
{
    QFont font;
    font.setFamilies(installedFaces(family));
    font.setPixelSize(pixelHeight);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

QFont firstFace(const QFont &font)
{
    QFont first = font;
    if (!font.families().isEmpty())
        first.setFamilies({font.families().first()});
    return first;
}

int pointsToPixels(int points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

Cell cell(const QFont &font, const QFontMetrics &metrics)
{
    if (font.family() == Tahoma && font.pixelSize() > 0) {
        const int px = font.pixelSize();
        const int ascent = int(std::lround(px * 2049 / 2048.0));
        return {ascent, ascent + int(std::lround(px * 423 / 2048.0))};
    }
    return {metrics.ascent(), metrics.height()};
}

bool isSymbolFace(const QFont &font)
{
    // The symbol face's glyphs are shown from the face that stands in for
    // it, which shows nothing else in this program.
    return font.family() == Symbol || font.family() == SymbolFace;
}

namespace {
struct SymbolGlyph
{
    int code;
    char16_t shown;
    const char16_t *name;
    double scale; // brings the substitute glyph to the symbol face's size
};
constexpr SymbolGlyph SymbolGlyphs[] = {
    {0xF0, 0x21E8, u"向右箭頭", 1.3}, // right arrow
    {0xEF, 0x21E6, u"向左箭頭", 1.3}, // left arrow
    {0xFC, 0x2714, u"正確", 1.0},     // tick
    {0xFB, 0x2718, u"錯誤", 1.0},     // cross
};

const SymbolGlyph *glyphOf(QChar c)
{
    for (const SymbolGlyph &g : SymbolGlyphs)
        if (g.code == (c.unicode() & 0xFF))
            return &g;
    return nullptr;
}
} // namespace

QString symbolText(const QString &caption)
{
    QString shown;
    for (const QChar c : caption)
        if (const SymbolGlyph *g = glyphOf(c))
            shown += QChar(g->shown);
    return shown;
}

QFont symbolFont(const QFont &font, const QString &caption)
{
    double scale = 1.0;
    for (const QChar c : caption)
        if (const SymbolGlyph *g = glyphOf(c))
            scale = std::max(scale, g->scale);
    QFont shown = font;
    if (scale != 1.0)
        shown.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    return shown;
}

QString symbolNames(const QString &caption)
{
    QStringList names;
    for (const QChar c : caption)
        if (const SymbolGlyph *g = glyphOf(c))
            names << QString::fromUtf16(g->name);
    return names.join(QLatin1Char(' '));
}

} // namespace fonts
