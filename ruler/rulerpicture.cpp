#include "rulerpicture.h"

#include "hourmarks.h"
#include "pointer.h"
#include "smallscale.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace ruler {

namespace {

enum class Background { Transparent, OpaqueWhite };

// Draws text with its cell's top-left corner at (x, y), like a canvas TextOut.
void textOut(QPainter &painter, int x, int y, const QString &text, Background background)
{
    const QFontMetrics fm(painter.font());
    if (background == Background::OpaqueWhite)
        painter.fillRect(x, y, fm.horizontalAdvance(text), fm.height(), Qt::white);
    painter.drawText(x, y + fm.ascent(), text);
}

} // namespace

void drawDay(QPainter &painter, int /*width*/, int height, const QFont &marks, const QFont &words)
{
    painter.setFont(marks);
    painter.setPen(Qt::black);
    const QFontMetrics fm(marks);
    const int tht = fm.height();
    const int twt = fm.horizontalAdvance(QStringLiteral("88"));
    const int halfTht = tht / 2;

    const int noonY = TopMargin + 12 * PixelsPerHour;
    const int endY = TopMargin + 24 * PixelsPerHour;
    painter.fillRect(QRect(QPoint(0, TopMargin), QPoint(AxisX - 1, noonY - 1)), MorningBand);
    painter.fillRect(QRect(QPoint(0, noonY), QPoint(AxisX - 1, endY - 1)), AfternoonBand);

    // Lines are filled rectangles so that they cover exactly their pixels.
    // Drawn smaller than its layout, a line stays one device pixel thick
    // rather than falling between pixels.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const qreal line = std::max(1.0, 1 / ratio);
    painter.fillRect(QRectF(AxisX, 0, line, height), Qt::black);

    for (int i = 0; i <= 24; ++i) {
        const int dy = TopMargin + PixelsPerHour * i;
        painter.fillRect(QRectF(TickLeft, dy, TickRight - TickLeft, line), Qt::black);

        // The hour number ends at 90 + twt on every label, so the colons line
        // up. The rest of the label starts exactly there: fractional glyph
        // advances would otherwise shift it by a pixel between labels.
        const QString hour = QString::number(iLeft(i));
        const QString label = QString::fromStdString(tim12str(i));
        const int tw = fm.horizontalAdvance(hour);
        textOut(painter, Label12Column + twt - tw, dy - halfTht, hour, Background::Transparent);
        textOut(painter, Label12Column + twt, dy - halfTht, label.mid(hour.size()),
                Background::Transparent);
        textOut(painter, Label24Left, dy - halfTht,
                QString::fromStdString(tim24str(i)), Background::OpaqueWhite);
    }

    painter.setFont(words);
    const QString midnight = QStringLiteral("午夜");
    textOut(painter, WordsLeft, TopMargin - halfTht, midnight, Background::Transparent);
    textOut(painter, WordsLeft, noonY - halfTht, QStringLiteral("正午"), Background::Transparent);
    textOut(painter, WordsLeft, endY - halfTht, midnight, Background::Transparent);
}

QImage drawDayCanvas(QSize size, qreal devicePixelRatio, const QFont &marks, const QFont &words)
{
    QImage canvas(size * devicePixelRatio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio);
    paintDayCanvas(canvas, marks, words);
    return canvas;
}

void paintDayCanvas(QImage &canvas, const QFont &marks, const QFont &words)
{
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    smallscale::fit(painter);
    const QSizeF size = canvas.deviceIndependentSize();
    drawDay(painter, int(size.width()), int(size.height()), marks, words);
}

} // namespace ruler
