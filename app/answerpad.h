#pragma once

#include "lesson.h"
#include "windowcontrols.h"

#include <QObject>

namespace exercise {
struct PadKey;
}

// One answer pad: a panel over a time text with the answer being built, its
// mark, the tiles it is built from, DEL, submit and cancel. The window has
// two, alike but for their places; each shows its half of the lesson and
// says what was pressed on it.
class AnswerPad : public QObject
{
    Q_OBJECT

public:
    AnswerPad(const AnswerPadParts &parts, QObject *parent);

    const AnswerPadParts &parts() const { return m_parts; }

    // Shows the pad as the lesson holds it.
    void show(const lesson::Pad &pad);

    // In view with its tiles and buttons: keys typed in the window are its own.
    bool takesKeys() const { return m_takesKeys; }
    // Presses what a key stands for, as a click on it does (a focused push
    // button keeps Return for itself). Returns whether the key was the pad's.
    bool press(const exercise::PadKey &key, bool autoRepeat, const QObject *focus);

signals:
    void tilePressed(const QString &tile);
    void deletePressed();
    void submitPressed();
    void cancelPressed();
    // The panel itself, outside its controls: the reveal of its time text.
    void panelPressed();

private:
    AnswerPadParts m_parts;
    int m_fullHeight;
    bool m_takesKeys = false;
};
