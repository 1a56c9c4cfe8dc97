#pragma once

#include <QImage>
#include <QSize>

// The ruler's picture of the day, as the window shows it on its canvas.
namespace dayruler {

// The canvas of a window at scale 1: the ruler's width beside its scroll
// bar, and the whole day with its margins.
inline constexpr QSize CanvasSize{319, 1560};

// Draws the day over a white canvas.
void draw(QImage &canvas);

// The day drawn onto a white canvas of CanvasSize when the program was built,
// shown in place from the program's data; null where the build made none.
QImage prebuilt();

} // namespace dayruler
