#pragma once

#include <QWidget>

// Where the keyboard focus goes when the control holding it leaves the
// user's reach. Qt hands it on to the next control in the tab chain, which
// can put it on a button that one more key press would run (the exit button
// among them). Here the window keeps it, with no control focused; only Tab
// or a click moves it on.
namespace keyfocus {

// For a control's hideEvent() and focusNextPrevChild() (which Qt calls on a
// control disabled with the focus): when the control has just been hidden or
// disabled and held the focus, itself or in a child, gives the focus to the
// window and returns true. The window's own record of its focused control
// counts, so this holds too while another window is active.
bool keepInWindow(QWidget *control);

// A control class that keeps the focus in the window as above, for any of
// Qt's widget classes: class PushButton : public keyfocus::Keeper<QPushButton>.
template <class Base>
class Keeper : public Base
{
public:
    using Base::Base;

protected:
    bool focusNextPrevChild(bool next) override
    {
        return keepInWindow(this) || Base::focusNextPrevChild(next);
    }
    void hideEvent(QHideEvent *event) override
    {
        keepInWindow(this);
        Base::hideEvent(event);
    }
};

} // namespace keyfocus
