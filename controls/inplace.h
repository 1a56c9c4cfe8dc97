#pragma once

#include <QWidget>
#include <initializer_list>

// What the lesson puts in one place is shown, the rest hidden and disabled
// too: a screen reader, which still sees hidden controls, cannot press them.
namespace inplace {

inline void hide(QWidget *w)
{
    w->hide();
    w->setEnabled(false);
}

inline void show(QWidget *w)
{
    w->setEnabled(true);
    w->show();
}

inline void show(std::initializer_list<QWidget *> shown, std::initializer_list<QWidget *> hidden)
{
    for (QWidget *w : hidden)
        hide(w);
    for (QWidget *w : shown)
        show(w);
}

} // namespace inplace
