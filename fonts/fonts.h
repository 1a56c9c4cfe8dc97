#pragma once

// The faces' names: fonts::Kai, Ming, Arial, TimesNewRoman, Tahoma and
// Symbol (Wingdings) as the window's layout names them, JhengHei, and their
// stand-ins in fonts::standin, all from resources/fonts.tsv.
#include "fontfaces.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

// Font faces named by the window's layout, mapped in this one place to the
// faces installed: on Windows its own, elsewhere free faces from Debian.
namespace fonts {

// Loads the system's fonts if not yet done and registers the substitutes
// with Qt. Safe to call more than once; must run after the QGuiApplication
// exists.
void installSubstitutes();

// A font of a form, which names the layout's face in points, as face()
// gives it: the installed faces (so that Qt finds them without asking
// fontconfig for fallbacks of names no font has) at the same size in layout
// pixels (so that it keeps to its box whatever the screen's logical DPI). A
// font in pixels is the program's own already, and comes back as it is.
QFont installedFace(const QFont &formFont);

// Lets Qt keep ready the glyphs of texts up to `pixels` device pixels high:
// Qt's raster engine keeps them only up to 64 pixels and draws larger ones
// from their outlines on every paint. Call before the QGuiApplication exists;
// afterwards it does nothing. A setting of the user's own wins.
void cacheGlyphsUpTo(int pixels);

// A regular face at a character height in pixels (96 DPI layout pixels).
QFont face(const QString &family, int pixelHeight);

// Character height in pixels of a size in points at 96 DPI, to the nearest pixel.
int pointsToPixels(int points);

// The text cell of a font: ascent and line height in pixels, as a label sizes
// and places its text. Wine's Tahoma has much tighter line metrics than the
// face the window's layout was made with (a 32-pixel line 32 high instead of
// 39), so for it the cell comes from that face's proportions: 2049 units
// above and 423 below the baseline per 2048.
struct Cell
{
    int ascent;
    int height;
};
Cell cell(const QFont &font, const QFontMetrics &metrics);

// The vertical shift that puts a text's baseline where its font's cell
// puts it, for text placed at the top (centred: `centred`) of a box.
int cellShift(const QFont &font, bool centred);

bool isSymbolFace(const QFont &font);

// What text in the symbol face shows: each character selects the glyph
// of its low byte's code (right and left arrow, tick, cross): on Windows the
// symbol face's own, elsewhere its Unicode equivalent in the stand-in. Codes
// without a glyph show nothing.
QString symbolText(const QString &codes);

// The font that shows text in the symbol face: the substitute's arrows are drawn
// smaller within their em than the symbol face's, so they are enlarged to
// take about the same room.
QFont symbolFont(const QFont &font, const QString &codes);

// The same glyphs in words, for screen readers.
QString symbolNames(const QString &codes);

} // namespace fonts
