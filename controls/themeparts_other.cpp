#include "themeparts.h"

// Only Windows' style paints theme parts past the painter.
namespace smallscale {

bool isThemePart(const QStyle &, QStyle::PrimitiveElement)
{
    return false;
}

bool isThemePart(const QStyle &, QStyle::ControlElement)
{
    return false;
}

} // namespace smallscale
