#pragma once

#include "lesson.h"

#include <QFont>
#include <QObject>

class AnswerPad;
class ListenCard;
class QLabel;

// One side of the window, a view of the lesson: a time text with its hint,
// or in its place the card of a question heard, or the answer pad over it,
// open or marked. The lesson says which shows; the others are hidden.
class SideView : public QObject
{
public:
    struct Parts
    {
        lesson::Notation notation;
        QLabel *time;
        QLabel *hint;
        ListenCard *card; // over the time, when a question gives it by ear
        AnswerPad *pad;
        QLabel *answer; // on the pad
        QLabel *mark;
    };

    SideView(const Parts &parts, QObject *parent);

    lesson::Notation notation() const { return m_parts.notation; }
    AnswerPad *pad() const { return m_parts.pad; }

    // Returns whether the time text changed.
    bool render(const lesson::Lesson &lesson);

private:
    Parts m_parts;
    QFont m_markFace; // the form's, for the tick and cross
};
