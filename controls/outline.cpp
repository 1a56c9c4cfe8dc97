/*
 * Paints four filled strips inside the widget's edges, sharing one thickness taken from the
 * frame's line width.
 */
#include "outline.h"

#include "smallscale.h"

#include <QPainter>

Outline::Outline(QWidget *parent)
    : QFrame(parent)
{
}

void Outline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    smallscale::fit(painter);
    const QColor ink = palette().color(QPalette::WindowText);
    const qreal w = width(), h = height(), p = smallscale::atLeastOnePixel(painter, lineWidth());
    // The strips overlap at the corners, so a translucent ink would look denser there.
    painter.fillRect(QRectF(0, 0, w, p), ink);
    painter.fillRect(QRectF(0, h - p, w, p), ink);
    painter.fillRect(QRectF(0, 0, p, h), ink);
    painter.fillRect(QRectF(w - p, 0, p, h), ink);
}
