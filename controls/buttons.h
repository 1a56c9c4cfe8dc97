#pragma once

#include "keyfocus.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// Qt's buttons, each with what the window needs beyond Qt's own: a control
// that is hidden or disabled while it has the keyboard focus leaves the
// focus with the window (keyfocus.h). Their looks, texts and signals are
// Qt's.

// Pressed by a click, and when focused by Space or Return/Enter (Qt's push
// button takes Return only as a dialog's default button).
class PushButton : public keyfocus::Keeper<QPushButton>
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A radio button of an exclusive group (a QButtonGroup, or Qt's own
// exclusivity among siblings). Qt's arrow keys stop at the group's ends and
// every button is a tab stop; here only the checked button is a tab stop, and
// the arrow keys check the next or previous enabled button in reading order,
// wrapping round, and take the focus with them.
class RadioButton : public keyfocus::Keeper<QRadioButton>
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class CheckBox : public keyfocus::Keeper<QCheckBox>
{
    Q_OBJECT

public:
    using Keeper::Keeper;
};
