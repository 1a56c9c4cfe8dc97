#pragma once

#include "keyfocus.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

// Windowed controls built on Qt's own, with the event rules the window's
// handlers rely on. Each raises its event with itself as the sender. A
// control that is hidden or disabled while it has the keyboard focus leaves
// the focus with the window (keyfocus.h).

// Pressed by a click, and when focused by Space or Return/Enter.
class TButton : public keyfocus::Keeper<QPushButton>
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);
    void setFontColor(const QColor &color);

signals:
    void onClick(QObject *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A radio button of an exclusive group (a QButtonGroup, or Qt's own
// exclusivity among siblings). Qt's arrow keys stop at the group's ends and
// every button is a tab stop; here only the checked button is a tab stop, and
// the arrow keys check the next or previous enabled button in reading order,
// wrapping round, and take the focus with them.
class TRadioButton : public keyfocus::Keeper<QRadioButton>
{
    Q_OBJECT

public:
    explicit TRadioButton(QWidget *parent = nullptr);
    void setFontColor(const QColor &color);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Raises its click on every change of its checked state, by a click or in code.
class TCheckBox : public keyfocus::Keeper<QCheckBox>
{
    Q_OBJECT

public:
    explicit TCheckBox(QWidget *parent = nullptr);
    void setFontColor(const QColor &color);

signals:
    void onClick(QObject *sender);
};

// Vertical scroll bar, range 0..100, arrow and page steps of 1. Raises its
// change on every change of position (arrows, track, thumb drag, keys, code)
// and never when code sets the position it already has. Its thumb is never
// shorter than the bar is wide, whatever the range.
class TScrollBar : public keyfocus::Keeper<QScrollBar>
{
    Q_OBJECT

public:
    explicit TScrollBar(QWidget *parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

signals:
    void onChange(QObject *sender);
};
