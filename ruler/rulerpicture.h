#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

class QPainter;

// The picture of one whole day: one pixel a minute, 60 an hour, the 00:00
// line at y 30. Drawn once; scrolling only moves it.
namespace ruler {

inline const QColor MorningBand{255, 255, 217};   // pale cream yellow
inline const QColor AfternoonBand{189, 255, 255}; // pale cyan

constexpr int AxisX = 175;
constexpr int TickLeft = 150;
constexpr int TickRight = 200;     // exclusive
constexpr int Label12Column = 90;  // hour digits end at 90 + width of "88"
constexpr int Label24Left = 210;
constexpr int WordsLeft = 25;

// Draws bands, axis, ticks, both hour labels and the midnight/noon words over
// whatever the painter's device holds. `marks` is the labels' font; `words`
// supplies the Chinese words at the same character height.
void drawDay(QPainter &painter, int width, int height, const QFont &marks, const QFont &words);

// The day on a white canvas of `size` at a device pixel ratio; safe on any
// thread.
QImage drawDayCanvas(QSize size, qreal devicePixelRatio, const QFont &marks, const QFont &words);
// Clears `canvas` to white and draws the day on it, at its own size and ratio.
void paintDayCanvas(QImage &canvas, const QFont &marks, const QFont &words);

} // namespace ruler
