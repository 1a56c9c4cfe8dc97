#pragma once

class QWidget;

// Aligned controls: within a parent, top and bottom strips take the full
// width first, left and right strips the full height of what remains, a
// client-aligned control takes the rest. A parent's bevel narrows the area.
enum class Align { None, Top, Bottom, Left, Right, Client };

void setAlign(QWidget *control, Align align);
Align alignOf(const QWidget *control);
void alignChildren(QWidget *parent);
