#pragma once

#include <QWidget>
#include <vector>

namespace inplace {

// Shows what the lesson puts in one place and hides what it does not, which
// is disabled too: a screen reader, which still sees hidden controls, cannot
// press them.
inline void show(const std::vector<QWidget *> &shown, const std::vector<QWidget *> &hidden)
{
    for (QWidget *w : hidden) {
        w->hide();
        w->setEnabled(false);
    }
    for (QWidget *w : shown) {
        w->setEnabled(true);
        w->show();
    }
}

} // namespace inplace
