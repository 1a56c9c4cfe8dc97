/*
 * Turns a scroll position into offsets by scaling the travel by position over maximum, and a
 * pressed row back into a minute.
 */
#include "pointer.h"

#include <cmath>

namespace ruler {

int roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff > 0.5)
        return int(down) + 1;
    if (diff < 0.5)
        return int(down);
    // 2.5 gives 2, 3.5 gives 4.
    return std::fmod(down, 2.0) == 0.0 ? int(down) : int(down) + 1;
}

namespace {
double fraction(int position, int maximum)
{
    // A zero maximum counts as the start.
    return maximum == 0 ? 0.0 : double(position) / double(maximum);
}
} // namespace

int pictureTop(int position, int maximum, int pictureHeight, int panelHeight)
{
    const int travel = pictureHeight - panelHeight - 2 * TopMargin;
    return -roundHalfEven(fraction(position, maximum) * travel);
}

int boxTop(int position, int maximum, int panelHeight)
{
    const int travel = panelHeight - 2 * TopMargin;
    return roundHalfEven(fraction(position, maximum) * travel) + BoxHalfHeight;
}

int pressMinute(int y)
{
    // Row 97 gives 67 / 5 * 5 = 65.
    return (y - TopMargin) / 5 * 5;
}

} // namespace ruler
