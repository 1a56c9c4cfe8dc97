#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

// What the window's form (mainwindow.ui) cannot say: its caption for the
// taskbar, its place on the screen, the colours its code sets, and the
// ruler's fonts. Places and sizes are pixels of the 96 DPI layout; Qt's
// high-DPI scaling scales them as a whole.
namespace layout {

inline const QString WindowCaption = QStringLiteral("十二小時報時制／二十四小時報時制");
constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 900;

struct Font
{
    QString face{};
    int pixels = 0;
    QColor color{};
};

namespace colors {
inline const QColor White{255, 255, 255};
inline const QColor Navy{0, 0, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor LightGreen{128, 255, 128};
} // namespace colors

// Where the window first appears: centred on the primary screen (halves
// truncated), raised to the desktop's top-left corner where it would lie
// beyond it. Its size never changes, so a small screen cuts off its right or
// lower part.
QPoint windowPlace(const QRect &primaryScreen, const QPoint &desktopTopLeft);

// The ruler's hour marks (Arial, 16 points) and its Chinese words, drawn at
// the same character height in the Ming face.
Font rulerMarks();
Font rulerWords();

} // namespace layout
