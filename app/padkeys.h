#pragma once

#include <QObject>
#include <array>

class AnswerPad;
class QInputMethodEvent;
class QKeyEvent;

// Answers from the keyboard. While an answer pad is open with its tiles in
// view, keys typed anywhere in the window are that pad's (exercise::padKeyFor,
// AnswerPad::press), each raising exactly what a click raises. With no pad in
// view every key goes where it always went.
class PadKeys : public QObject
{
    Q_OBJECT

public:
    PadKeys(QWidget *window, std::array<AnswerPad *, 2> pads);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AnswerPad *padInView() const;
    bool inWindow(QObject *watched) const;
    bool keyPress(QObject *watched, QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);

    QWidget *m_window;
    std::array<AnswerPad *, 2> m_pads;
};
