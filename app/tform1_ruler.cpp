// The window's ruler: drawing the day, the pointer and scrolling.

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

void TForm1::btnStartClick(QObject *Sender)
{
    txt24->setCaption(QStringLiteral("00:00"));
    drawRuler(Sender);
    timPointer->setMinimum(0);
    timPointer->setMaximum(1440);
    timIndex->setGeometry(80, 15, 190, 30);
    stacking::bringToFront(timIndex);
    btnStart->hide();
}

void TForm1::drawRuler(QObject *Sender)
{
    // The day drawn ahead, where it fits the canvas.
    if (m_drawnDay.valid() && imgTimeLine->setCanvas(m_drawnDay.get())) {
        imgTimeLine->update();
        return;
    }
    {
        QImage &picture = imgTimeLine->canvas();
        QPainter painter(&picture);
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(picture.deviceIndependentSize())), Qt::white);
    }
    DrawLine(Sender);
}

void TForm1::DrawLine(QObject *)
{
    paintDay(imgTimeLine->canvas());
    imgTimeLine->update();
}

void TForm1::paintDay(QImage &canvas)
{
    QPainter painter(&canvas);
    smallscale::fit(painter);
    const layout::Font marks = layout::rulerMarks(), words = layout::rulerWords();
    const QSizeF size = canvas.deviceIndependentSize();
    ruler::drawDay(painter, int(size.width()), int(size.height()), fonts::face(marks.face, marks.pixels),
                   fonts::face(words.face, words.pixels));
}

QImage TForm1::drawDay(qreal devicePixelRatio)
{
    QImage canvas(DayCanvas * devicePixelRatio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::white);
    paintDay(canvas);
    return canvas;
}

void TForm1::setDrawnDay(std::future<QImage> day)
{
    m_drawnDay = std::move(day);
}

// --- Pointer and scrolling ------------------------------------------------

// The wheel over the ruler in view scrolls it like the scroll bar beside it.
void TForm1::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (paneTimeLine->geometry().contains(at) && !shown(paneTimeRuler)) {
        QCoreApplication::sendEvent(timPointer, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void TForm1::timPointerChange(QObject *)
{
    if (shown(paneScroll))
        paneScroll->hide();
    const int position = timPointer->position();
    const int maximum = timPointer->maximum();
    setTop(imgTimeLine, ruler::pictureTop(position, maximum, imgTimeLine->height(),
                                          paneTimeLine->height()));
    CurrentTime = position;
    setTop(timIndex, ruler::boxTop(position, maximum, paneTimeLine->height()));
    DisplayTime();
}

void TForm1::imgTimeLineMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int Y)
{
    MouseY = Y;
    setTop(timIndex, Y + imgTimeLine->y() - ruler::BoxHalfHeight);
    CurrentTime = ClampMinute(ruler::pressMinute(MouseY));
    DisplayTime();
}

void TForm1::cbTimRulerClick(QObject *)
{
    paneTimeRuler->setHidden(cbTimRuler->isChecked());
    if (shown(paneTimeRuler))
        stacking::bringToFront(paneTimeRuler);
}

void TForm1::timOFFTimer(QObject *)
{
    timOFF->setEnabled(false);
    if (shown(paneScroll))
        paneScroll->hide();
}
