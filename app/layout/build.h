#pragma once

class QWidget;

namespace layout {

// Makes every component of the table, in its order, as a child of `window`
// or of the control its row names as parent. Each carries its row's name as
// object name. Events are not bound here: the window binds them once all
// controls exist, so no handler runs while the window is being built.
void build(QWidget *window);

} // namespace layout
