#include "startup.h"

#include "controls.h"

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
    // The frame measures the labels it shows; the others wait until it is out.
    labelfitting::fitShown(m_window);
    afterFirstFrame(m_window, [window = m_window] { labelfitting::release(window); });
    m_window->setUpdatesEnabled(true);
    if (m_window->isVisible())
        m_window->repaint();
}

namespace {

class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget *window, std::function<void()> work)
        : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The frame reaches the screen when painting returns to the loop.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}
