#pragma once

// Geometry of the ruler: the picture holds the line of minute m at y 30 + m,
// the panel shows part of it, and the pointer box (30 high) marks the minute.
namespace ruler {

constexpr int TopMargin = 30;      // picture rows above the 00:00 line
constexpr int PixelsPerHour = 60;
constexpr int BoxHalfHeight = 15;

// Nearest integer, an exact half going to the even neighbour. The picture's
// and the box's offsets are rounded in opposite directions this way, which
// is what keeps the box on the noon line.
int roundHalfEven(double value);

// Top of the picture inside its panel for a scroll position.
int pictureTop(int position, int maximum, int pictureHeight, int panelHeight);

// Top of the pointer box inside the panel for a scroll position.
int boxTop(int position, int maximum, int panelHeight);

// Minute picked by a press at picture row y: the 5-minute mark at or above
// the row (division truncating toward zero, as the classroom ruler reads).
// Not limited to the day; rows in the margins give values outside 0..1440.
int pressMinute(int y);

} // namespace ruler
