// The browser (Qt for WebAssembly): download.h.
#include "download.h"

#include <QFileDialog>

namespace download {

void offer(const QByteArray &content, const QString &name)
{
    QFileDialog::saveFileContent(content, name);
}

} // namespace download
