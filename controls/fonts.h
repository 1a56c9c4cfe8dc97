#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <future>

struct _FcConfig;

// Font faces named by the window's layout, mapped in this one place to the
// free faces installed from Debian.
namespace fonts {

inline const QString Kai = QStringLiteral("DFKai-SB");
inline const QString Ming = QStringLiteral("PMingLiU");
inline const QString Arial = QStringLiteral("Arial");
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString Tahoma = QStringLiteral("Tahoma");
inline const QString Symbol = QStringLiteral("Wingdings");

// The system's font configuration as fontconfig's first use would load it,
// less the parsing of every configuration template on the system (about forty
// files) that only fontconfig's listing tool reads, with Wine's Tahoma as an
// application font. Made on the calling thread and not made current; null
// where it cannot be loaded. The caller owns it (FcConfigDestroy).
_FcConfig *loadSystemConfiguration();

// Loads that configuration on a thread of its own: start it before the
// QApplication, which uses no fonts, and install it before anything does.
// Where loading fails, or it is never installed, fontconfig loads its
// configuration itself at its first use.
class Configuration
{
public:
    Configuration();
    ~Configuration();
    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    // Waits for the loading and makes the configuration fontconfig's
    // current one. Returns whether it did.
    bool install();

private:
    std::future<_FcConfig *> m_loading;
};

// Registers the substitutes with Qt. Safe to call more than once; must run
// after the QGuiApplication exists.
void installSubstitutes();

// A regular face at a character height in pixels (96 DPI layout pixels).
QFont face(const QString &family, int pixelHeight);

// The font's first face alone: its metrics are the whole font's, got without
// asking fontconfig for the faces that would follow the listed ones.
QFont firstFace(const QFont &font);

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

bool isSymbolFace(const QFont &font);

// What a caption in the symbol face shows: each character selects the glyph
// of its low byte's code, drawn here from its Unicode equivalent (right and
// left arrow, tick, cross). Codes without a glyph show nothing.
QString symbolText(const QString &caption);

// The font that shows a symbol caption: the substitute's arrows are drawn
// smaller within their em than the symbol face's, so they are enlarged to
// take about the same room.
QFont symbolFont(const QFont &font, const QString &caption);

// The same glyphs in words, for screen readers.
QString symbolNames(const QString &caption);

} // namespace fonts
