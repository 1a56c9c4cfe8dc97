// Qt 6.8 (Debian 13): it scales a painter below one device pixel per pixel
// itself, but its styles draw a control's panel into a cached pixmap of the
// widget's scaled size, rounded, and lay it at the widget's fractional
// place: its right or bottom line can fall just outside the clip box and all
// but vanish. Stretched onto the box, by less than a pixel, the panel stays
// inside.
#include "smallscale.h"
#include "smallscale_version.h"

#include <QPainter>
#include <QPaintDevice>

namespace smallscale {

void fit(QPainter &) {}

namespace version {

bool qtScalesBelowOne()
{
    return true;
}

// Made once, on the painter as the widget got it.
void fitControl(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Widget || !painter.worldTransform().isIdentity())
        return;
    const qreal ratio = device->devicePixelRatio();
    const QSizeF size = QSizeF(device->width(), device->height()) * ratio;
    if (ratio >= 1 || size.isEmpty())
        return;
    const QTransform toDevice = painter.deviceTransform();
    const QPointF offset(toDevice.dx(), toDevice.dy());
    const QRectF box = clipBox(offset, size);
    painter.setWorldTransform(QTransform(box.width() / size.width(), 0, 0, box.height() / size.height(),
                                         (box.x() - offset.x()) / ratio, (box.y() - offset.y()) / ratio));
}

void installForApplication() {}

} // namespace version

} // namespace smallscale
