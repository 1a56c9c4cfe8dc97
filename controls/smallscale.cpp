#include "smallscale.h"
#include "themeparts.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPaintDevice>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>

namespace smallscale {

namespace {

// Whether the running Qt scales a painter below one device pixel per pixel
// itself: Qt 6.8 does; Qt 6.4 draws in device pixels there.
bool qtScalesBelowOne()
{
    static const bool scales = [] {
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        probe.setDevicePixelRatio(0.5);
        QPainter painter(&probe);
        return painter.deviceTransform().m11() < 1;
    }();
    return scales;
}

// The whole device pixels Qt clips a widget to: its scaled edges, each
// rounded (a box up to a pixel narrower or wider than the scaled widget).
QRectF clipBox(QPointF topLeft, QSizeF size)
{
    return QRectF(QPointF(topLeft.toPoint()), QPointF((topLeft + QPointF(size.width(), size.height())).toPoint()));
}

// Where Qt scales the painter (6.8), its styles draw a control's panel into a
// cached pixmap of the widget's scaled size, rounded, and lay it at the
// widget's fractional place: its right or bottom line can fall just outside
// the clip box and all but vanish. Stretched onto the box, by less than a
// pixel, the panel stays inside. Made once, on the painter as the widget got it.
void stretchOntoClipBox(QPainter &painter)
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

// A painter of Qt's own controls (the fitted style's).
void fitControl(QPainter &painter)
{
    if (qtScalesBelowOne())
        stretchOntoClipBox(painter);
    else
        fit(painter);
}

} // namespace

void fit(QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    if (!device || qtScalesBelowOne())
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
        target = clipBox(target, size).center() - QPointF(size.width(), size.height()) / 2;
    }
    const QPointF shift = (target - offset) / have;
    painter.setWorldTransform(world * QTransform(s, 0, 0, s, shift.x(), shift.y()));
}

qreal atLeastOnePixel(const QPainter &painter, qreal thickness)
{
    const QPaintDevice *device = painter.device();
    const qreal ratio = device ? device->devicePixelRatio() : 1;
    return ratio < 1 ? std::max(thickness, 1 / ratio) : thickness;
}

namespace {

class FittedStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        draw(isThemePart(*baseStyle(), element), painter, widget, [&](const QWidget *w) {
            QProxyStyle::drawPrimitive(element, option, painter, w);
        });
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        draw(isThemePart(*baseStyle(), element), painter, widget, [&](const QWidget *w) {
            QProxyStyle::drawControl(element, option, painter, w);
        });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        fitControl(*painter);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text, QPalette::ColorRole role) const override
    {
        fitControl(*painter);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }
    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment,
                        const QPixmap &pixmap) const override
    {
        fitControl(*painter);
        QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    }

private:
    // A theme part is painted without its widget, into an image that the
    // fitted painter scales down smoothly (themeparts.h).
    template<typename Draw>
    static void draw(bool themePart, QPainter *painter, const QWidget *widget, Draw &&paint)
    {
        fitControl(*painter);
        if (!themePart) {
            paint(widget);
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        paint(nullptr);
        painter->restore();
    }
};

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

bool belowOne()
{
    // QGuiApplication::devicePixelRatio() never reports less than 1.
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [](const QScreen *screen) { return screen->devicePixelRatio() < 1; });
}

} // namespace

QStyle *style(QStyle *base)
{
    if (!base || !belowOne())
        return base;
    return new FittedStyle(base);
}

void installForApplication()
{
    if (!belowOne())
        return;
    QApplication::setStyle(new FittedStyle(QStyleFactory::create(QApplication::style()->name())));
    if (!qtScalesBelowOne())
        qApp->installEventFilter(new WindowBackground(qApp));
}

} // namespace smallscale
