#pragma once

#include <QIcon>

class QColor;
class QPainter;
class QRectF;

// The loudspeaker with two sound waves that stands for "said aloud": on the
// speak buttons and on the card of a question that is heard.
namespace speakericon {

// Draws it into `rect` (square), filled and stroked in `color`.
void draw(QPainter *painter, const QRectF &rect, const QColor &color);

// An icon of it for a button, in the button's text colour (grey while
// disabled), drawn at whatever size and pixel ratio the button asks for.
QIcon forButton(const QWidget *button);

} // namespace speakericon
