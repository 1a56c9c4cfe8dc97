// Desktops: the dialog in an event loop of its own (modal.h).
#include "modal.h"

#include <QDialog>

namespace modal {

void show(QDialog *dialog)
{
    dialog->exec();
    delete dialog;
}

} // namespace modal
