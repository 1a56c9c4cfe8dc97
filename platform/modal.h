#pragma once

// Modal dialogs. On the desktop a dialog runs in an event loop of its own
// until it closes. A page in a browser cannot wait inside a call without a
// much larger build of the program (Asyncify), so there a dialog opens
// window-modal and the call returns at once. Either way the window under it
// takes no input while it shows, and the caller's work goes on the same when
// it closes: nothing the program does waits for a dialog's answer.
class QDialog;

namespace modal {

// Shows `dialog`, modal, and takes it: it is deleted once closed.
void show(QDialog *dialog);

} // namespace modal
