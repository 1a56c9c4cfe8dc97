#pragma once

#include "keyfocus.h"

#include <QScrollBar>

// The ruler's scroll bar: vertical, arrow and page steps of 1, in a plain
// style that draws it quickly (it repaints on every step of the ruler). Its
// thumb is never shorter than the bar is wide, whatever the range. Hidden or
// disabled while it has the keyboard focus, it leaves the focus with the
// window (keyfocus.h).
class RulerScrollBar : public keyfocus::Keeper<QScrollBar>
{
    Q_OBJECT

public:
    explicit RulerScrollBar(QWidget *parent = nullptr);
};
