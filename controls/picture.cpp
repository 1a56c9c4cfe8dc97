/*
 * Fits, loads and paints pictures at the screen's device pixel ratio. Picture derives its shown
 * size from the picture's size and the widget's box, then keeps one fitted image, which its
 * setters drop and the next paint rebuilds, from ready pixels if they match or else by decoding
 * the file. RulerPicture instead owns a canvas that callers draw on or replace; painting copies
 * only the exposed part, and mouse presses go out as a signal in widget coordinates.
 */
#include "picture.h"

#include "smallscale.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <cstring>

QSize fitPicture(QSize picture, QSize box)
{
    // Also keeps a zero height out of the division below.
    if (picture.isEmpty())
        return {};
    const double ratio = double(picture.width()) / double(picture.height());
    const int W = box.width(), H = box.height();
    int width, height;
    // The longer side is fitted first and the other side takes over if that overflows: 400x300 in
    // a 200x100 box first gives 200x150, then 133x100. Fractions are cut off, not rounded.
    if (picture.width() > picture.height()) {
        width = W;
        height = int(W / ratio);
        if (height > H) {
            height = H;
            width = int(H * ratio);
        }
    } else {
        height = H;
        width = int(H * ratio);
        if (width > W) {
            width = W;
            height = int(W / ratio);
        }
    }
    return {width, height};
}

QImage rawPicture(const QString &resource, QSize size, QImage::Format format)
{
    const QResource raw(resource);
    // Widened before multiplying, so large sizes do not overflow int.
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (size.isEmpty() || !raw.isValid())
        return {};
    // QImage needs 32-bit aligned data for this format, so misaligned pixels take the copying path
    // below even when uncompressed. The image made here does not own its pixels: the resource must
    // stay registered while it is in use.
    if (raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == bytes
        && reinterpret_cast<quintptr>(raw.data()) % 4 == 0) {
        // The program's own read-only data: pages are read in as they are drawn.
        return QImage(raw.data(), size.width(), size.height(), size.width() * 4, format);
    }
    const QByteArray pixels = raw.uncompressedData();
    // Without a header to check, the byte count is the one sign that the data fits the stated
    // size.
    if (pixels.size() != bytes)
        return {};
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(picture.scanLine(y), pixels.constData() + qsizetype(y) * size.width() * 4,
                    size_t(size.width()) * 4);
    return picture;
}

// --- Picture ----------------------------------------------------------------

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setPicture(const QString &file)
{
    m_file = file;
    m_fitted = QImage();
    update();
}

QSize Picture::pictureSize() const
{
    // The file is asked only while the size is empty, so a size given beforehand avoids opening it
    // here.
    if (m_pictureSize.isEmpty() && !m_file.isEmpty())
        m_pictureSize = QImageReader(m_file).size();
    return m_pictureSize;
}

void Picture::setPictureSize(QSize size)
{
    m_pictureSize = size;
    m_fitted = QImage();
    update();
}

void Picture::setPrefitted(const QString &resource)
{
    m_prefittedFile = resource;
    m_fitted = QImage();
    update();
}

void Picture::loadFitted()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(fittedSize()) * dpr).toSize();
    // A resize or a move to a screen with another ratio changes one of these values and forces a
    // reload; otherwise the kept image serves.
    if (!m_fitted.isNull() && m_fitted.size() == pixels && m_fitted.devicePixelRatio() == dpr)
        return;
    // Ready pixels must match the fitted size exactly; at any other size rawPicture() returns null
    // and the file is decoded instead.
    if (dpr == 1 && !m_prefittedFile.isEmpty()) {
        m_fitted = rawPicture(m_prefittedFile, pixels);
        if (!m_fitted.isNull())
            return;
    }
    QImageReader reader(m_file);
    reader.setScaledSize(pixels);
    m_fitted = reader.read();
    // With the ratio set, drawImage() maps the image's device pixels back to the fitted layout
    // size.
    m_fitted.setDevicePixelRatio(dpr);
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_file.isEmpty())
        return;
    QPainter painter(this);
    smallscale::fit(painter);
    loadFitted(); // scaled once, not on every paint
    painter.drawImage(QPoint(0, 0), m_fitted);
}

// --- RulerPicture -------------------------------------------------------------

RulerPicture::RulerPicture(QWidget *parent)
    : QWidget(parent)
{
}

QImage &RulerPicture::canvas()
{
    if (m_canvas.isNull()) {
        const qreal dpr = devicePixelRatioF();
        // The size is fixed here: a later resize leaves the canvas as it is until setCanvas()
        // drops it with a null picture.
        m_canvas = QImage(size() * dpr, QImage::Format_RGB32);
        m_canvas.setDevicePixelRatio(dpr);
        m_canvas.fill(Qt::white);
        // The canvas covers the widget: nothing below it needs painting.
        // Drawn smaller than its layout, the widget's last device column
        // can fall partly outside the canvas: then what lies below paints it.
        setAttribute(Qt::WA_OpaquePaintEvent, dpr >= 1);
    }
    return m_canvas;
}

bool RulerPicture::setCanvas(const QImage &picture)
{
    if (picture.isNull()) {
        m_canvas = QImage();
        return true;
    }
    const qreal dpr = devicePixelRatioF();
    // The same rounded product as in canvas(), so a copy of a canvas made at this size and ratio
    // is accepted. On a mismatch the current canvas stays.
    if (picture.size() != size() * dpr || picture.devicePixelRatio() != dpr)
        return false;
    m_canvas = picture;
    setAttribute(Qt::WA_OpaquePaintEvent, dpr >= 1);
    return true;
}

void RulerPicture::paintEvent(QPaintEvent *event)
{
    if (m_canvas.isNull())
        return;
    QPainter painter(this);
    smallscale::fit(painter);
    const qreal dpr = m_canvas.devicePixelRatio();
    // The source rectangle is in the image's device pixels, the target in layout pixels: at ratio
    // 1.5 an exposed area starting at x 40 reads from column 60.
    painter.drawImage(event->rect().topLeft(), m_canvas,
                      QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
}

void RulerPicture::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from passing on to the parent widget.
    event->accept();
    emit pressed(event->position().toPoint());
}

// The second press of a double click is a button going down too.
void RulerPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed(event->position().toPoint());
}
