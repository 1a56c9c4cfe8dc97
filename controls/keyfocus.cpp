/*
 * Tells a control that has gone out of reach from one merely being tabbed out of, testing its
 * visibility and enabled state before its focus.
 */
#include "keyfocus.h"

#include <QWidget>

namespace keyfocus {

namespace {

bool holdsFocus(QWidget *control)
{
    const QWidget *focused = control->window()->focusWidget();
    return focused && (focused == control || control->isAncestorOf(focused));
}

} // namespace

bool keepInWindow(QWidget *control)
{
    // A top-level control is its own window(), so there is no other widget to give the focus to.
    if (control->isWindow() || (control->isVisible() && control->isEnabled()))
        return false; // an ordinary Tab: the chain decides
    if (!holdsFocus(control))
        return false;
    control->window()->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace keyfocus
