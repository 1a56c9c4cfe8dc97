#include "keyfocus.h"

#include <QVariant>
#include <QWidget>

namespace keyfocus {

namespace {

const char *const PolicyInView = "keyfocusPolicyInView";

bool holdsFocus(QWidget *control)
{
    const QWidget *focused = control->window()->focusWidget();
    return focused && (focused == control || control->isAncestorOf(focused));
}

} // namespace

bool keepInWindow(QWidget *control)
{
    if (control->isWindow() || (control->isVisible() && control->isEnabled()))
        return false; // an ordinary Tab: the chain decides
    if (!holdsFocus(control))
        return false;
    control->window()->setFocus(Qt::OtherFocusReason);
    return true;
}

void reachOnlyInView(QWidget *panel)
{
    const QRect inside = panel->rect();
    for (QObject *o : panel->children()) {
        auto *child = qobject_cast<QWidget *>(o);
        if (!child || child->isWindow())
            continue;
        const QVariant saved = child->property(PolicyInView);
        if (inside.intersects(child->geometry())) {
            if (saved.isValid()) {
                child->setFocusPolicy(Qt::FocusPolicy(saved.toInt()));
                child->setProperty(PolicyInView, QVariant());
            }
        } else if (!saved.isValid() && child->focusPolicy() != Qt::NoFocus) {
            child->setProperty(PolicyInView, int(child->focusPolicy()));
            child->setFocusPolicy(Qt::NoFocus);
            if (holdsFocus(child))
                panel->window()->setFocus(Qt::OtherFocusReason);
        }
    }
}

} // namespace keyfocus
