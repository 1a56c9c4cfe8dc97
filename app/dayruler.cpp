/*
 * Paints the day ruler onto an image, or returns one painted at build time.
 */
#include "dayruler.h"

#include "controls.h"
#include "fonts.h"
#include "layout.h"
#include "rulerpicture.h"
#include "smallscale.h"

#include <QPainter>

namespace dayruler {

void draw(QImage &canvas)
{
    QPainter painter(&canvas);
    smallscale::fit(painter);
    const layout::Font marks = layout::rulerMarks(), words = layout::rulerWords();
    // Logical size, not stored pixels: 638 pixels at a device pixel ratio of 2 count as 319.
    const QSizeF size = canvas.deviceIndependentSize();
    ruler::drawDay(painter, int(size.width()), int(size.height()), fonts::face(marks.face, marks.pixels),
                   fonts::face(words.face, words.pixels));
}

QImage prebuilt()
{
    return rawPicture(QStringLiteral(":/timeruler/ruler-319x1560.rgb32"), CanvasSize, QImage::Format_RGB32);
}

} // namespace dayruler
