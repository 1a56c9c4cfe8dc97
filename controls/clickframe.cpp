#include "clickframe.h"

#include <QLabel>
#include <QMouseEvent>

ClickFrame::ClickFrame(QWidget *parent)
    : QFrame(parent)
{
}

void ClickFrame::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Labels let presses through to their parent; a press on a text is none.
    m_armed = event->button() == Qt::LeftButton && !qobject_cast<QLabel *>(childAt(event->position().toPoint()));
}

void ClickFrame::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    m_armed = false;
}

void ClickFrame::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = m_armed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_armed = false;
    if (click)
        emit clicked();
}
