#pragma once

#include "answerkeys.h"
#include "clickframe.h"
#include "lesson.h"

class QAbstractButton;
class QButtonGroup;

// One answer pad: the panel over a time text on which the answer is built
// from tiles, with DEL, submit and cancel. The form gives it its face,
// answer, prompt, mark and two buttons; the pad makes its tiles from one
// list, in a button group whose ids are the tiles (exercise::Tile). Once its
// answer is marked the pad is cut off below the answer and its mark, at the
// top of its buttons, with none of its controls left. A press on the panel
// beside its controls, open or marked, is the reveal of the time text below
// (clicked()).
class AnswerPad : public ClickFrame
{
    Q_OBJECT

public:
    explicit AnswerPad(QWidget *parent = nullptr);

    // Makes the tiles at the places of `notation`'s pad and takes its face
    // (the panel drawn as large as the pad) and its submit and cancel
    // buttons; Tab reaches the tiles after cancel, in reading order.
    void setUp(lesson::Notation notation, QWidget *face, QAbstractButton *submit, QAbstractButton *cancel);

    // Marked: cut off, its tiles and buttons hidden and disabled (a screen
    // reader still sees hidden controls, and must not press them); or whole.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }

    QAbstractButton *tile(exercise::Tile tile) const;

    // Open with its tiles and buttons ready: keys typed in the window are its own.
    bool takesKeys() const { return m_takesKeys; }
    void setTakesKeys(bool takes) { m_takesKeys = takes; }
    // Presses what a key stands for, as a click on it does (a focused push
    // button keeps Return for itself). Returns whether the key was the pad's.
    bool press(const exercise::PadKey &key, bool autoRepeat, const QObject *focus);

signals:
    void tilePressed(exercise::Tile tile); // DEL among them
    void submitPressed();
    void cancelPressed();

private:
    QButtonGroup *m_tiles = nullptr;
    QWidget *m_face = nullptr;
    QAbstractButton *m_submit = nullptr;
    QAbstractButton *m_cancel = nullptr;
    bool m_takesKeys = false;
    bool m_marked = false;
    int m_openHeight = 0;
};
