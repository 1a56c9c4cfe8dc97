#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>
#include <string>

class QInputMethodEvent;
class QKeyEvent;
class TButton;
class TForm1;
class TLabel;
class TPanel;

// Answers from the keyboard. While an answer panel is open with its pad in
// view, keys typed anywhere in the window press that pad's tiles, its submit
// or its cancel button (exercise::padKeyFor), each raising exactly what a
// click on it raises. A focused push button keeps Return and Enter for
// itself. With no pad in view every key goes where it always went.
//
// It also makes the tiles reachable from the keyboard: Tab reaches them after
// their pad's two buttons, in reading order.
class PadKeys : public QObject
{
    Q_OBJECT

public:
    explicit PadKeys(TForm1 *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pad
    {
        QPointer<TPanel> pane;
        TButton *submit;
        TButton *cancel;
        QList<TLabel *> tiles; // in reading order
    };

    const Pad *padInView() const;
    bool inForm(QObject *watched) const;
    bool keyPress(QObject *watched, QKeyEvent *event);
    bool inputMethod(QInputMethodEvent *event);
    static bool pressTile(const Pad &pad, const std::string &caption);

    TForm1 *m_form;
    std::array<Pad, 2> m_pads;
};
