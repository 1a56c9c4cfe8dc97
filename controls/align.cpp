/*
 * Docks child widgets to their parent's edges: each child carries its side as a dynamic property,
 * and setting it lays out all its siblings again from one shrinking rectangle.
 */
#include "align.h"

#include "controls.h"

#include <QWidget>

namespace {
const char AlignProperty[] = "timerulerAlign";
}

void setAlign(QWidget *control, Align align)
{
    control->setProperty(AlignProperty, int(align));
    if (control->parentWidget())
        alignChildren(control->parentWidget());
}

Align alignOf(const QWidget *control)
{
    // A control without the property yields 0, which is Align::None.
    return Align(control->property(AlignProperty).toInt());
}

void alignChildren(QWidget *parent)
{
    QRect area = parent->rect();
    if (const auto *panel = qobject_cast<const TPanel *>(parent))
        area = area.marginsRemoved(QMargins(1, 1, 1, 1) * panel->bevelWidth());

    // Indexed by the enum's value, so Client must stay last.
    QList<QWidget *> aligned[int(Align::Client) + 1];
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow())
            aligned[int(alignOf(w))].append(w);
    }
    for (QWidget *w : std::as_const(aligned[int(Align::Top)])) {
        w->setGeometry(area.left(), area.top(), area.width(), w->height());
        area.setTop(area.top() + w->height());
    }
    for (QWidget *w : std::as_const(aligned[int(Align::Bottom)])) {
        // QRect's bottom() is inclusive, hence the + 1: if the area ends at 49, a strip 8 high
        // starts at 42 and leaves 41 as the new bottom.
        w->setGeometry(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height());
        area.setBottom(area.bottom() - w->height());
    }
    for (QWidget *w : std::as_const(aligned[int(Align::Left)])) {
        w->setGeometry(area.left(), area.top(), w->width(), area.height());
        area.setLeft(area.left() + w->width());
    }
    for (QWidget *w : std::as_const(aligned[int(Align::Right)])) {
        w->setGeometry(area.right() + 1 - w->width(), area.top(), w->width(), area.height());
        area.setRight(area.right() - w->width());
    }
    // Several client controls would share this same rectangle; those with Align::None keep their
    // geometry.
    for (QWidget *w : std::as_const(aligned[int(Align::Client)]))
        w->setGeometry(area);
}
