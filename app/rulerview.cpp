/*
 * Puts the lesson's ruler state onto widgets it is handed. showDay() fills the picture's canvas,
 * from an image drawn ahead if there is one; render() then only moves that picture and the
 * pointer, and shows or hides the parts around them. A wheel turn over the panel is passed to the
 * scroll bar by the event filter.
 */
#include "rulerview.h"

#include "clickframe.h"
#include "fonts.h"
#include "inplace.h"
#include "layout.h"
#include "picture.h"
#include "pointer.h"
#include "rulerpicture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

void setTop(QWidget *w, int top)
{
    w->move(w->x(), top);
}

QFont face(const layout::Font &font)
{
    return fonts::face(font.face, font.pixels);
}

} // namespace

RulerView::RulerView(const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    m_parts.panel->window()->installEventFilter(this);
}

QImage RulerView::drawDay(qreal devicePixelRatio)
{
    return ruler::drawDayCanvas(DayCanvas, devicePixelRatio, face(layout::rulerMarks()), face(layout::rulerWords()));
}

// get() waits for the drawing thread if it is still busy and leaves the future invalid, so the
// image is used once; a later call, or an image the picture refuses, paints the canvas here.
void RulerView::showDay()
{
    // The day drawn ahead, where it fits the canvas.
    if (m_drawnDay.valid() && m_parts.picture->setCanvas(m_drawnDay.get())) {
        m_parts.picture->update();
        return;
    }
    ruler::paintDayCanvas(m_parts.picture->canvas(), face(layout::rulerMarks()), face(layout::rulerWords()));
    m_parts.picture->update();
}

void RulerView::render(const lesson::Lesson &l)
{
    QScrollBar *bar = m_parts.scrollBar;
    {
        // setValue() would otherwise emit valueChanged, as if the user had moved the bar.
        const QSignalBlocker quiet(bar);
        bar->setValue(l.scrollPosition());
    }
    const int position = l.scrollPosition(), maximum = bar->maximum();
    const int panelHeight = m_parts.panel->height();
    QWidget *picture = m_parts.picture;
    setTop(picture, ruler::pictureTop(position, maximum, picture->height(), panelHeight));
    // The picture has to be moved first, as a pressed row counts from its top: row 500 with the
    // picture at y -420 puts the box's centre at 80.
    setTop(m_parts.pointer, l.pressedRow() ? *l.pressedRow() + picture->y() - ruler::BoxHalfHeight
                                           : ruler::boxTop(position, maximum, panelHeight));
    {
        const QSignalBlocker quiet(m_parts.toggle);
        m_parts.toggle->setChecked(l.rulerShown());
    }
    m_parts.toggle->setEnabled(!l.questionLocks());
    if (l.rulerShown()) {
        inplace::hide(m_parts.cover);
        for (QWidget *w : m_parts.around)
            inplace::show(w);
        inplace::show(m_parts.panel);
    } else {
        for (QWidget *w : m_parts.around)
            inplace::hide(w);
        inplace::hide(m_parts.panel);
        inplace::show(m_parts.cover);
    }
    m_parts.banner->setHidden(!l.bannerShown());
}

// The wheel over the ruler in view scrolls it like the scroll bar beside it.
// At either end the scroll bar leaves the turn to its parents, which bring
// it back to the window: it is not handed on twice.
bool RulerView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || m_forwarding || watched != m_parts.panel->window())
        return QObject::eventFilter(watched, event);
    QWidget *panel = m_parts.panel;
    const QPoint at = static_cast<QWheelEvent *>(event)->position().toPoint();
    // The wheel's position is relative to the window, so the panel's rectangle is mapped there; a
    // hidden panel leaves the turn to the window.
    if (panel->isHidden() || !QRect(panel->mapTo(panel->window(), QPoint(0, 0)), panel->size()).contains(at))
        return false;
    m_forwarding = true;
    QCoreApplication::sendEvent(m_parts.scrollBar, event);
    m_forwarding = false;
    return true;
}
