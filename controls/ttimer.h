#pragma once

#include <QObject>
#include <QTimer>

// A timer that raises its event once per interval while enabled. Enabling it,
// or giving it a new interval while enabled, starts the interval anew.
// Handlers that want one shot disable it first thing.
class TTimer : public QObject
{
    Q_OBJECT

public:
    explicit TTimer(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds);

    // Time left before the next event, in ms; -1 while disabled.
    int remainingTime() const { return m_timer.remainingTime(); }

signals:
    void onTimer(QObject *sender);

private:
    void restart();

    bool m_enabled = true;
    QTimer m_timer;
};
