#pragma once

#include "lesson.h"

#include <QObject>
#include <array>
#include <optional>

class Speaker;
class QAbstractButton;

// The two speak buttons, one beside each time text's heading, where they
// cover nothing of the window, and the voice behind them. A press asks the
// lesson to say its time text (pressed()); what the lesson says is said by
// say(), as a teacher reads it, in the lesson's language. A button is
// disabled while its text is covered (a pupil would hear the answer) and
// while no voice can say it, and its tooltip then says why. F2 presses the
// 12-hour one, F4 the 24-hour one.
class SpeakButtons : public QObject
{
    Q_OBJECT

public:
    // The form's two buttons (placed last in its tab order, so that Tab
    // reaches everything else first); `lesson` is the window's, shown by show().
    SpeakButtons(QAbstractButton *say12, QAbstractButton *say24, const lesson::Lesson &lesson, QObject *parent);

    // The engine the texts go to, asked why it cannot say a language where
    // the lesson holds that no voice can.
    void setSpeaker(Speaker *speaker);
    // Brings the buttons up to date with the lesson; a text that became
    // covered while it was being said is cut short.
    void show();

    // Says a time text of the lesson's, cutting short what was being said;
    // never one under its pad.
    void say(lesson::Notation notation);

    QAbstractButton *button(lesson::Notation notation) const { return m_buttons[index(notation)]; }

signals:
    // A key clicks its button a moment after it pressed it, whatever came
    // between: the lesson decides whether the text is still there to say.
    void pressed(lesson::Notation notation);

private:
    static std::size_t index(lesson::Notation notation) { return notation == lesson::Notation::Twelve ? 0 : 1; }

    const lesson::Lesson &m_lesson;
    Speaker *m_speaker = nullptr;
    std::array<QAbstractButton *, 2> m_buttons{};
    std::optional<lesson::Notation> m_speaking;
};
