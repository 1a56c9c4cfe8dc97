// The ruler's day, drawn on its canvas.

#include "tform1.h"

#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "formutil.h"
#include "layout.h"
#include "pointer.h"
#include "rulerpicture.h"
#include "smallscale.h"
#include "stacking.h"
#include "timetext.h"
#include "ttimer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>

using namespace formutil;

// --- Ruler picture --------------------------------------------------------

void TForm1::drawRuler()
{
    // The day drawn ahead, where it fits the canvas.
    if (m_drawnDay.valid() && imgTimeLine->setCanvas(m_drawnDay.get())) {
        imgTimeLine->update();
        return;
    }
    // get() waits for a picture still being drawn and empties the future, so after a refused
    // picture this call, like later ones, paints afresh.
    QImage &canvas = imgTimeLine->canvas();
    canvas.fill(Qt::white);
    paintDay(canvas);
    imgTimeLine->update();
}

void TForm1::paintDay(QImage &canvas)
{
    QPainter painter(&canvas);
    smallscale::fit(painter);
    const layout::Font marks = layout::rulerMarks(), words = layout::rulerWords();
    // The logical size, not the pixels: a canvas of twice DayCanvas each way at ratio 2 still
    // measures DayCanvas here, and the painter scales the drawing up.
    const QSizeF size = canvas.deviceIndependentSize();
    ruler::drawDay(painter, int(size.width()), int(size.height()), fonts::face(marks.face, marks.pixels),
                   fonts::face(words.face, words.pixels));
}

QImage TForm1::drawDay(qreal devicePixelRatio)
{
    QImage canvas(DayCanvas * devicePixelRatio, QImage::Format_RGB32);
    // Has to come before paintDay, which takes its width and height from the ratio; the fill too,
    // since a new QImage holds arbitrary pixels.
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::white);
    paintDay(canvas);
    return canvas;
}

void TForm1::setDrawnDay(std::future<QImage> day)
{
    m_drawnDay = std::move(day);
}

