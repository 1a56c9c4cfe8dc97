#pragma once

#include "lesson.h"

#include <QObject>
#include <array>

class ListenCard;
class Speaker;
class QAbstractButton;

// Questions that are heard: the listening switch beside the question button
// (F3), and the cards that cover the time a listening question gives. The
// switch is disabled while a question is open, and while no voice says the
// lesson's language, its tooltip then saying why. The lesson decides; this
// tells it what was pressed, and shows the switch.
class Listening : public QObject
{
    Q_OBJECT

public:
    Listening(QAbstractButton *toggle, const std::array<ListenCard *, 2> &cards, const lesson::Lesson &lesson,
              QObject *parent);

    // The engine that says the times, asked only why it cannot say a
    // language: which it can, the lesson holds.
    void setSpeaker(Speaker *speaker) { m_speaker = speaker; }
    // Brings the switch up to date with the lesson.
    void show();

signals:
    void switched(bool on);
    // A press on the card over `notation`'s time: to be said again.
    void cardPressed(lesson::Notation notation);

private:
    QAbstractButton *m_toggle;
    const lesson::Lesson &m_lesson;
    Speaker *m_speaker = nullptr;
};
