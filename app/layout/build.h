#pragma once

class QWidget;
struct WindowControls;

namespace layout {

// Makes every control of the table, in its order, as a child of `window` or
// of the control its row names as parent, each with its row's name as object
// name, and puts those the window's code uses in their places in `controls`.
// Nothing is connected here: the window connects them once all exist.
void build(QWidget *window, WindowControls &controls);

} // namespace layout
