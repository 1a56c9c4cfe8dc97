// The browser (Qt for WebAssembly, without Asyncify): the dialog opens and
// the call returns (modal.h).
#include "modal.h"

#include <QDialog>

namespace modal {

void show(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace modal
