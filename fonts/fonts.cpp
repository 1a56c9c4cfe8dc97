#include "fonts.h"

#include "systemfonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace fonts {

namespace {
#ifdef Q_OS_WIN
// Windows has the layout's faces. The Kai and Ming faces come with its
// Traditional Chinese supplemental fonts; where those are not installed,
// Microsoft JhengHei, which every Windows 10 and 11 has, shows the Chinese.
const QString KaiFace = Kai;
const QString MingFace = Ming;
const QString SansFace = Arial;
const QString SerifFace = TimesNewRoman;
const QString TahomaFace = Tahoma;
const QString SymbolFace = Symbol;
const QString ChineseFallback = JhengHei;
// The symbol face's own glyphs, selected by the codes of the text.
constexpr bool NativeSymbols = true;
#else
// Free faces from Debian stand in for the layout's; Tahoma's is Wine's own,
// which systemfonts.h loads.
const QString KaiFace = standin::Kai;
const QString MingFace = standin::Ming;
const QString SansFace = standin::Arial;
const QString SerifFace = standin::TimesNewRoman;
const QString TahomaFace = standin::Tahoma;
const QString SymbolFace = standin::Symbol;
const QString ChineseFallback;
// The stand-in draws the symbols from their Unicode equivalents.
constexpr bool NativeSymbols = false;
#endif

// The installed faces a layout face resolves to, first the one that shows
// it. The Latin faces' stand-ins fall back to a Ming face for the Chinese
// that the 12-hour text and the tiles put into them. Fonts name these faces
// directly: naming the layout's face would send Qt to fontconfig for a
// fallback list of that name before it turns to the substitutes, once per
// face and writing system.
QStringList installedFaces(const QString &family)
{
    QStringList faces;
    if (family == Kai)
        faces = {KaiFace};
    else if (family == Ming)
        faces = {MingFace};
    else if (family == Arial)
        faces = {SansFace, MingFace};
    else if (family == TimesNewRoman)
        faces = {SerifFace};
    else if (family == Tahoma) // where it is missing, Sans stands in
        faces = {TahomaFace, SansFace, MingFace};
    else if (family == Symbol)
        return {SymbolFace};
    else
        return {family};
    if (!ChineseFallback.isEmpty())
        faces << ChineseFallback;
    faces.removeDuplicates();
    return faces;
}
} // namespace

void installSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    loadSystemFonts();

    // A font that names a layout face directly finds the same installed faces.
    for (const QString &family : {Kai, Ming, Arial, TimesNewRoman, Tahoma, Symbol}) {
        QStringList faces = installedFaces(family);
        faces.removeAll(family);
        QFont::insertSubstitutions(family, faces);
    }
}

QFont installedFace(const QFont &formFont)
{
    if (formFont.pixelSize() > 0)
        return formFont;
    QFont font = formFont;
    font.setFamilies(installedFaces(formFont.family()));
    font.setPixelSize(pointsToPixels(formFont.pointSize()));
    return font;
}

void cacheGlyphsUpTo(int pixels)
{
    if (QCoreApplication::instance() || qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        return;
    qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray::number(pixels));
    leaveGlyphsToRasterCache();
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

int cellShift(const QFont &font, bool centred)
{
    const QFontMetrics fm(font);
    const Cell c = cell(font, fm);
    return c.ascent - fm.ascent() + (centred ? (fm.height() - c.height) / 2 : 0);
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
    char16_t shown; // its Unicode equivalent, drawn by the stand-in
    const char16_t *name;
    double scale; // brings the stand-in's glyph to the symbol face's size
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

QString symbolText(const QString &codes)
{
    QString shown;
    for (const QChar c : codes)
        if (const SymbolGlyph *g = glyphOf(c))
            shown += NativeSymbols ? QChar(g->code) : QChar(g->shown);
    return shown;
}

QFont symbolFont(const QFont &font, const QString &codes)
{
    double scale = 1.0;
    for (const QChar c : NativeSymbols ? QString() : codes)
        if (const SymbolGlyph *g = glyphOf(c))
            scale = std::max(scale, g->scale);
    QFont shown = font;
    if (scale != 1.0)
        shown.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    return shown;
}

QString symbolNames(const QString &codes)
{
    QStringList names;
    for (const QChar c : codes)
        if (const SymbolGlyph *g = glyphOf(c))
            names << QString::fromUtf16(g->name);
    return names.join(QLatin1Char(' '));
}

} // namespace fonts
