// The ruler's day, drawn on its canvas.

#include "mainwindow.h"

#include "picture.h"
#include "fonts.h"
#include "layout.h"
#include "rulerpicture.h"
#include "smallscale.h"

#include <QPainter>

// get() waits for a day still being drawn and empties the future, so a later call finds it invalid
// and paints here. An image that setCanvas refuses is dropped.
void MainWindow::drawRuler()
{
    // The day drawn ahead, where it fits the canvas.
    if (m_drawnDay.valid() && ui.rulerPicture->setCanvas(m_drawnDay.get())) {
        ui.rulerPicture->update();
        return;
    }
    QImage &canvas = ui.rulerPicture->canvas();
    canvas.fill(Qt::white);
    paintDay(canvas);
    ui.rulerPicture->update();
}

void MainWindow::paintDay(QImage &canvas)
{
    QPainter painter(&canvas);
    smallscale::fit(painter);
    const layout::Font marks = layout::rulerMarks(), words = layout::rulerWords();
    // Size in layout units: 200 pixels at ratio 2 count as 100.
    const QSizeF size = canvas.deviceIndependentSize();
    ruler::drawDay(painter, int(size.width()), int(size.height()), fonts::face(marks.face, marks.pixels),
                   fonts::face(words.face, words.pixels));
}

QImage MainWindow::drawDay(qreal devicePixelRatio)
{
    // Pixels grow with the ratio, which must be set before painting because the painter's scale
    // and paintDay's size both come from it.
    QImage canvas(DayCanvas * devicePixelRatio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::white);
    paintDay(canvas);
    return canvas;
}

void MainWindow::setDrawnDay(std::future<QImage> day)
{
    m_drawnDay = std::move(day);
}

