/*
 * Turns key presses on the buttons into clicks and moves of the choice. An arrow on a RadioButton
 * checks a sibling, and the toggled signal then moves the tab stop along with the check.
 */
#include "buttons.h"

#include "keyfocus.h"
#include <QKeyEvent>
#include <algorithm>
#include <utility>

PushButton::PushButton(QWidget *parent)
    : Keeper(parent)
{
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

RadioButton::RadioButton(QWidget *parent)
    : Keeper(parent)
{
    // A new button is unchecked and sends no toggled signal for that, so its policy is set here by
    // hand.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this,
            [this](bool checked) { setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
}

void RadioButton::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!parentWidget())
        return;
    // The group in reading order (the stacking order of children can differ).
    QList<RadioButton *> group = parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly);
    std::ranges::stable_sort(group, {}, [](const QWidget *w) { return std::pair(w->y(), w->x()); });
    const qsizetype here = group.indexOf(this);
    for (qsizetype i = 1; i < group.size(); ++i) {
        // Adding size * i keeps the dividend from going negative, where % would give a negative
        // index. In a group of 3 with here = 0 and step = -1, i = 1 gives (0 - 1 + 3) % 3 = 2, the
        // last button.
        RadioButton *other = group.at((here + step * i + group.size() * i) % group.size());
        if (other->isEnabled() && !other->isHidden()) {
            other->setFocus(Qt::TabFocusReason);
            other->setChecked(true);
            return;
        }
    }
}
