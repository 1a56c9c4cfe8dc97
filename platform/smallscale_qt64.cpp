// Qt 6.4 (Debian 12, and the Windows build): its QPainter takes a paint
// device's pixel ratio only when it is 1 or more. Below 1 it draws in device
// pixels, unscaled, and a child widget lands at its unscaled offset, so the
// program scales each drawing itself and fills the windows' backgrounds.
#include "smallscale.h"
#include "smallscale_version.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPaintDevice>
#include <QWidget>

namespace smallscale {

void fit(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    if (!device)
        return;
    const qreal ratio = device->devicePixelRatio();
    if (ratio >= 1)
        return;
    // The device transform holds the widget's offset in the device, left
    // unscaled: scale the drawing and move it to the scaled offset. Nothing
    // else in the program scales a painter, so a world scale of the missing
    // ratio means this painter is fitted already.
    const QTransform world = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const qreal have = toDevice.m11();
    if (qAbs(world.m11() * have - ratio) < 1e-6)
        return;
    const qreal s = ratio / have;
    const QPointF offset(toDevice.dx(), toDevice.dy());
    QPointF target = offset * s;
    if (device->devType() == QInternal::Widget) {
        // Centred in its clip box, a frame line at either edge stays inside.
        const QSizeF size = QSizeF(device->width(), device->height()) * ratio;
        target = version::clipBox(target, size).center() - QPointF(size.width(), size.height()) / 2;
    }
    const QPointF shift = (target - offset) / have;
    painter.setWorldTransform(world * QTransform(s, 0, 0, s, shift.x(), shift.y()));
}

namespace {

// Qt fills the background of a window, and of a widget that fills its own
// (a panel's face, the title strip, the lines), before its paint event with
// a painter of its own, which fit() cannot reach: they fill it here instead.
class WindowBackground : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() && !widget->autoFillBackground())
            return false;
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            widget->setAttribute(Qt::WA_OpaquePaintEvent);
        } else if (event->type() == QEvent::Paint) {
            QPainter painter(widget);
            fit(painter);
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(),
                             widget->palette().brush(widget->backgroundRole()));
        }
        return false;
    }
};

} // namespace

namespace version {

bool qtScalesBelowOne()
{
    return false;
}

void fitControl(QPainter &painter)
{
    fit(painter);
}

void installForApplication()
{
    qApp->installEventFilter(new WindowBackground(qApp));
}

} // namespace version

} // namespace smallscale
