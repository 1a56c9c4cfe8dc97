#include "clickframe.h"

#include <QMouseEvent>

ClickFrame::ClickFrame(QWidget *parent)
    : QFrame(parent)
{
}

void ClickFrame::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_armed = event->button() == Qt::LeftButton;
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
