// Desktops save through a file dialog of their own: download.h.
#include "download.h"

namespace download {

void offer(const QByteArray &, const QString &) {}

} // namespace download
