#pragma once

#include <QFrame>

// A rectangle outline: the frame's line width along the inside of its
// bounds, in its palette's text colour. Qt's frames draw their lines with a
// pen, which at a fractional scale lands a device pixel off its place or
// fades away (Qt 6.8 at 1.25 and 0.853: the pointer box then no longer sits
// on its minute's line); the edges here are filled rectangles, at least one
// device pixel thick.
class Outline : public QFrame
{
    Q_OBJECT

public:
    explicit Outline(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
