#pragma once

// What the fitted style asks of the part built for its Qt version
// (smallscale_qt64.cpp or smallscale_qt68.cpp).
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace smallscale::version {

// Whether the Qt this part was made for scales a painter below one device
// pixel per pixel itself.
bool qtScalesBelowOne();

// Readies a painter of Qt's own controls (the fitted style's).
void fitControl(QPainter &painter);

// Whatever else the application needs below scale 1.
void installForApplication();

// The whole device pixels Qt clips a widget to: its scaled edges, each
// rounded (a box up to a pixel narrower or wider than the scaled widget).
inline QRectF clipBox(QPointF topLeft, QSizeF size)
{
    return QRectF(QPointF(topLeft.toPoint()), QPointF((topLeft + QPointF(size.width(), size.height())).toPoint()));
}

} // namespace smallscale::version
