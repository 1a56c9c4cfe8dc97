#pragma once

#include "lesson.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <future>
#include <vector>

class ClickFrame;
class QAbstractButton;
class QScrollBar;
class QWidget;
class RulerPicture;

// The ruler between the time texts, a view of the lesson: the day's picture
// moved to the minute, the pointer box, the scroll bar, the switch that
// covers it all, the cover itself and the banner that says it scrolls. The
// wheel over the picture scrolls it as the scroll bar does. What a user does
// to it goes to the window, which tells the lesson.
class RulerView : public QObject
{
public:
    struct Parts
    {
        QWidget *panel;     // the picture, the pointer and the scroll bar
        RulerPicture *picture;
        QWidget *pointer;
        QScrollBar *scrollBar;
        QAbstractButton *toggle;
        ClickFrame *cover;
        std::vector<QWidget *> around; // shown with the ruler, hidden under the cover
        QWidget *banner;
    };

    RulerView(const Parts &parts, QObject *parent);

    // The ruler's canvas: its width beside the scroll bar, and the whole day
    // with its margins.
    static constexpr QSize DayCanvas{319, 1560};
    // The day drawn on a white canvas of that size, at a device pixel ratio;
    // safe on any thread, so that it can be drawn while the window is built.
    static QImage drawDay(qreal devicePixelRatio);
    // A day drawn ahead that the view shows instead of drawing its own,
    // where it fits the canvas.
    void setDrawnDay(std::future<QImage> day) { m_drawnDay = std::move(day); }
    // Puts the day on the picture's canvas, at its screen's pixel ratio.
    void showDay();

    void render(const lesson::Lesson &lesson);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Parts m_parts;
    std::future<QImage> m_drawnDay;
    bool m_forwarding = false;
};
