#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

class QWidget;

// Keeps a window from painting from its showing until its first activation
// has prepared it, so that the first frame on screen is the prepared one.
// Where the system does not activate the window when it shows it, the
// window paints as it stands once `wait` has passed after its showing.
class FirstFrameHold : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultWait{250};

    explicit FirstFrameHold(QWidget *window, std::chrono::milliseconds wait = DefaultWait);

    bool holding() const { return m_holding; }

    // Lets the window paint from now on; its first frame comes at once.
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QTimer m_fallback;
    bool m_holding = true;
};

// Runs `work` once, as soon as `window` has painted its first frame: for
// start-up work that the first frame does not show.
void afterFirstFrame(QWidget *window, std::function<void()> work);
