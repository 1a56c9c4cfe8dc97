/*
 * Works out the window's first position and names the ruler's two fonts.
 */
#include "layout.h"

#include "fonts.h"

#include <algorithm>

namespace layout {

QPoint windowPlace(const QRect &primaryScreen, const QPoint &desktopTopLeft)
{
    // On a 1920 by 1080 screen at the origin this gives 320, and the top becomes 90.
    const int left = primaryScreen.left() + (primaryScreen.width() - WindowWidth) / 2;
    const int top = primaryScreen.top() + (primaryScreen.height() - WindowHeight) / 2;
    return {std::max(left, desktopTopLeft.x()), std::max(top, desktopTopLeft.y())};
}

Font rulerMarks()
{
    return {fonts::Arial, fonts::pointsToPixels(16), Qt::black};
}

Font rulerWords()
{
    return {fonts::Ming, fonts::pointsToPixels(16), Qt::black};
}

} // namespace layout
