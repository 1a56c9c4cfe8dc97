#pragma once

#include "lesson.h"
#include "question.h"
#include "rulerview.h"
#include "ui_mainwindow.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class Announcer;
class Listening;
class SideView;
class SpeakButtons;
class Speaker;
class QButtonGroup;
class QTimer;
class QWindow;

// The one window of the program, a view of the lesson: its controls come
// from its form (mainwindow.ui), what a user does goes to the lesson, and
// the controls show what the lesson then holds (render()).
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Centres the window on the primary screen, raised to the desktop's
    // top-left corner where it would lie beyond it.
    void placeOnScreen();

    // Questions draw from this source; the window makes a clock-seeded one.
    void setRandomSource(std::unique_ptr<exercise::RandomSource> random);

    // The ruler's canvas and its day (rulerview.h), for the start-up that
    // draws the day on a thread of its own while the window is built.
    static constexpr QSize DayCanvas = RulerView::DayCanvas;
    static QImage drawDay(qreal devicePixelRatio) { return RulerView::drawDay(devicePixelRatio); }
    // A day drawn ahead that the window shows instead of drawing its own,
    // where it fits the canvas.
    void setDrawnDay(std::future<QImage> day) { m_ruler->setDrawnDay(std::move(day)); }

    // The engine the speak buttons and listening questions say the time
    // texts with; without one they stay disabled.
    void setSpeaker(Speaker *speaker);

    // What the window shows.
    const lesson::Lesson &lesson() const { return m_lesson; }
    // Does to the lesson what users and timers do, then shows it: the way
    // in for what drives the lesson from outside the controls (scripts).
    void act(const std::function<void(lesson::Lesson &)> &action);
    // Whether the ruler's day has been drawn, as the window is first shown.
    bool isSetUp() const { return m_setUp; }
    // The window's clock for one of the lesson's timers.
    QTimer *timer(lesson::Timer timer) const { return m_timers[static_cast<std::size_t>(timer)]; }

    // The form's controls, by what they do.
    Ui::MainWindow ui;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectControls();
    // The worksheet's dialog, modal over the window.
    void openWorksheet();
    // The window became active again, coming back from another window of
    // the program's own: the marks go.
    void onFocusWindowChanged(QWindow *focusWindow);

    // Tells the lesson what happened, then shows what it holds.
    template<typename Change>
    void change(Change &&change);
    void submit(lesson::Notation pad);
    void timerEnded(lesson::Timer timer);

    void render();
    void renderTimers();
    // Says what the lesson asked to be said since it was last shown.
    void renderSpeech();
    // Tells the lesson which languages the engine says: the lesson is where
    // the speak buttons and the listening switch learn it.
    void tellVoices();

    lesson::Lesson m_lesson;
    std::array<SideView *, 2> m_sides{};
    Speaker *m_speaker = nullptr;
    RulerView *m_ruler = nullptr;
    SpeakButtons *m_speakButtons = nullptr;
    Listening *m_listening = nullptr;
    unsigned m_sayings = 0;
    Announcer *m_announcer = nullptr;
    QButtonGroup *m_languages = nullptr;
    QButtonGroup *m_modes = nullptr;
    std::array<QTimer *, 4> m_timers{};
    std::array<unsigned, 4> m_timerStarts{};
    bool m_setUp = false;
    bool m_everFocused = false;
    bool m_focusFromOwnWindow = false; // the last focused window was another of ours
    QFont m_arrowFace; // the form's, for the symbol glyphs
    std::unique_ptr<exercise::RandomSource> m_random;
};
