/*
 * The constructor and both setters end in restart(), which decides from the flag and the interval
 * together whether the QTimer runs.
 */
#include "ttimer.h"

TTimer::TTimer(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { emit onTimer(this); });
    restart();
}

void TTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void TTimer::setInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
    restart();
}

void TTimer::restart()
{
    // An interval of 0 stops it; a bare QTimer would fire continually.
    if (m_enabled && m_timer.interval() > 0)
        m_timer.start();
    else
        m_timer.stop();
}
