#pragma once

// Presses and taps sent through a window the way the platform delivers them,
// by the mouse or by a finger on a touch screen. Qt turns a touch that no
// widget takes into mouse events, and counts a quick second tap at the same
// place as a double click, as it does for the mouse.
#include <QGuiApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>

enum class Input { Mouse, Touch };

inline QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Sets how close in time two presses must follow for a double click, for as
// long as it lives: 0 makes every press a first one, a long interval makes a
// second press quick whatever the load on the machine.
class DoubleClickInterval
{
public:
    explicit DoubleClickInterval(int ms)
        : m_saved(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    ~DoubleClickInterval() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_saved); }
    DoubleClickInterval(const DoubleClickInterval &) = delete;
    DoubleClickInterval &operator=(const DoubleClickInterval &) = delete;

private:
    int m_saved;
};

constexpr int QuickInterval = 60000;

// One press and release (one tap) at a point of the window.
inline void pressOnce(QWindow *window, QPoint at, Input input)
{
    if (input == Input::Mouse) {
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    } else {
        QTest::touchEvent(window, touchScreen()).press(0, at, window);
        QTest::touchEvent(window, touchScreen()).release(0, at, window);
    }
}

// A press that no earlier press turns into a double click.
inline void tap(QWindow *window, QPoint at, Input input = Input::Touch)
{
    const DoubleClickInterval fresh(0);
    pressOnce(window, at, input);
}

// count presses at one point, each following the last quickly.
inline void quickPresses(QWindow *window, QPoint at, int count, Input input)
{
    tap(window, at, input);
    const DoubleClickInterval quick(QuickInterval);
    for (int i = 1; i < count; ++i)
        pressOnce(window, at, input);
}

// A finger drawn across the window from one point to another in steps.
inline void touchDrag(QWindow *window, QPoint from, QPoint to, int steps)
{
    QTest::touchEvent(window, touchScreen()).press(0, from, window);
    for (int i = 1; i <= steps; ++i)
        QTest::touchEvent(window, touchScreen()).move(0, from + (to - from) * i / steps, window);
    QTest::touchEvent(window, touchScreen()).release(0, to, window);
}
