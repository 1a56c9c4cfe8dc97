// Below scale 1, on every Qt the program is built with: the fitted style,
// and what the two Qt versions' parts share (smallscale.h).
#include "smallscale.h"
#include "smallscale_version.h"
#include "themeparts.h"

#include <QApplication>
#include <QWidget>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>

namespace smallscale {

using version::fitControl;

qreal atLeastOnePixel(const QPainter &painter, qreal thickness)
{
    const QPaintDevice *device = painter.device();
    const qreal ratio = device ? device->devicePixelRatio() : 1;
    // At a ratio of 0.8 the floor is 1 / 0.8 = 1.25 layout pixels, which is drawn as one device
    // pixel; a thickness of 2 stays 2. A painter without a device counts as ratio 1.
    return ratio < 1 ? std::max(thickness, 1 / ratio) : thickness;
}

namespace {

// Each override fits the painter before handing the call to the base style. One control may pass
// through several of them with the same painter, which relies on fitControl() leaving a fitted
// painter alone.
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
        // Fitted before the save below, so the restore drops the smoothing hint but keeps the fit
        // for whatever is drawn next with this painter.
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

bool belowOne()
{
    // QGuiApplication::devicePixelRatio() never reports less than 1.
    const auto screens = QGuiApplication::screens();
    // One screen below 1 is enough, since a window may be on any of them; with no screens the
    // answer is false.
    return std::any_of(screens.cbegin(), screens.cend(),
                       [](const QScreen *screen) { return screen->devicePixelRatio() < 1; });
}

} // namespace

QStyle *style(QStyle *base)
{
    if (!base || !belowOne())
        return base;
    // The proxy takes ownership of `base`, so the caller keeps only the returned style.
    return new FittedStyle(base);
}

void installForApplication()
{
    if (!belowOne())
        return;
    // A fresh style of the same name is made as the base: setStyle() deletes the application's old
    // style, which the proxy would otherwise still be using.
    QApplication::setStyle(new FittedStyle(QStyleFactory::create(QApplication::style()->name())));
    version::installForApplication();
}

} // namespace smallscale
