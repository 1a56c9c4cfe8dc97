#pragma once

class QWidget;

// Two sorts of control share a parent: graphic ones (labels, shapes, images),
// painted on the parent's surface, and windowed ones (panels, buttons, radio
// buttons, check boxes, scroll bars). Every windowed child lies above every
// graphic child; bringing to the front or sending to the back moves a control
// within its own sort only.
namespace stacking {

bool isGraphic(const QWidget *control);

// Topmost of its sort. A newly made control goes here too.
void bringToFront(QWidget *control);

// Lowest of its sort.
void sendToBack(QWidget *control);

} // namespace stacking

// Aligned controls: within a parent, top and bottom strips take the full
// width first, left and right strips the full height of what remains, a
// client-aligned control takes the rest. A parent's bevel narrows the area.
enum class Align { None, Top, Bottom, Left, Right, Client };

void setAlign(QWidget *control, Align align);
Align alignOf(const QWidget *control);
void alignChildren(QWidget *parent);
