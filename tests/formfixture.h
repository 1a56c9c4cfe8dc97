#pragma once

// Shared set-up for tests of the whole window: a shown, activated MainWindow on
// the 1280 x 900, 96 DPI offscreen screen.
#include "answerpad.h"
#include "buttons.h"
#include "lessonscript.h"
#include "question.h"
#include "mainwindow.h"
#include <QTimer>

#include <QTest>
#include <deque>
#include <memory>

inline std::unique_ptr<MainWindow> showForm()
{
    auto form = std::make_unique<MainWindow>();
    form->placeOnScreen();
    form->show();
    form->activateWindow();
    // Every test of the window assumes an active window (focus, keys, the
    // marks cleared on activation): without one, the test fails here.
    if (!QTest::qWaitForWindowActive(form.get()))
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
    return form;
}

// A pad in view marked: cut off, with none of its controls left.
inline bool padShownMarked(const AnswerPad *pad)
{
    return pad->isVisible() && pad->isMarked();
}

// Draws the numbers it was given, in order, and records each range asked for.
class ScriptedRandom : public exercise::RandomSource
{
public:
    explicit ScriptedRandom(std::deque<int> values, std::vector<int> *ranges = nullptr)
        : m_values(std::move(values)), m_ranges(ranges) {}

    int next(int n) override
    {
        if (m_ranges)
            m_ranges->push_back(n);
        if (m_values.empty())
            return 0;
        const int v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<int> m_values;
    std::vector<int> *m_ranges;
};

// Brings the window's lesson to where a script of the lesson's actions
// leaves it (lessonscript.h), and shows it.
inline void act(MainWindow &window, const QString &script)
{
    QStringList notes;
    window.act([&](lesson::Lesson &l) {
        if (!lessonscript::run(l, script, &notes))
            qFatal("unknown action in: %s", qPrintable(script));
    });
}

// The middle of a control, in its own coordinates.
inline QPoint middle(const QWidget *w)
{
    return w->rect().center();
}

inline void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, middle(w));
}
