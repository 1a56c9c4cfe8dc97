#include "startup.h"

#include <QEvent>
#include <QWidget>

FirstFrameHold::FirstFrameHold(QWidget *window, std::chrono::milliseconds wait)
    : QObject(window)
    , m_window(window)
{
    // A window whose updates are off leaves the system's expose unanswered:
    // nothing reaches the screen until the hold ends.
    m_window->setUpdatesEnabled(false);
    m_fallback.setParent(this);
    m_fallback.setObjectName(QStringLiteral("firstFrameFallback"));
    m_fallback.setSingleShot(true);
    m_fallback.setInterval(wait);
    connect(&m_fallback, &QTimer::timeout, this, &FirstFrameHold::release);
    m_window->installEventFilter(this);
}

bool FirstFrameHold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && m_holding && !m_fallback.isActive())
        m_fallback.start();
    return QObject::eventFilter(watched, event);
}

void FirstFrameHold::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_fallback.stop();
    m_window->removeEventFilter(this);
    m_window->setUpdatesEnabled(true);
    if (m_window->isVisible())
        m_window->repaint();
}
