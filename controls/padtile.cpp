/*
 * Implements a flat key that paints itself entirely and handles arrow keys itself. An arrow press
 * searches the sibling tiles by geometry and hands focus to the best match with a keyboard reason,
 * which in turn makes that tile draw its focus outline. Other keys go on to the base button.
 */
#include "padtile.h"

#include "fonts.h"
#include "smallscale.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cstdlib>
#include <QPainter>

PadTile::PadTile(const QString &text, QWidget *parent)
    : Keeper(parent)
{
    setText(text);
    // Tab reaches the tile but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
}

QSize PadTile::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()), fonts::cell(font(), fm).height};
}

void PadTile::focusInEvent(QFocusEvent *event)
{
    // Every reason but the mouse shows the outline, including the window becoming active again.
    m_focusShown = event->reason() != Qt::MouseFocusReason;
    Keeper::focusInEvent(event);
}

void PadTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    smallscale::fit(painter);
    const QColor ink = palette().color(QPalette::ButtonText);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // The text's baseline where the face's cell puts it.
    painter.setPen(ink);
    painter.drawText(rect().translated(0, fonts::cellShift(font(), false)),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
    // The flag keeps its value after the focus has left, so the current focus must be checked as
    // well.
    if (m_focusShown && hasFocus()) {
        const int w = width(), h = height(), p = 2;
        painter.fillRect(0, 0, w, p, ink);
        painter.fillRect(0, h - p, w, p, ink);
        painter.fillRect(0, 0, p, h, ink);
        painter.fillRect(w - p, 0, p, h, ink);
    }
}

void PadTile::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Accepted even when no tile lies that way, so the arrow goes neither to the base button
        // nor to the parent.
        event->accept();
        if (PadTile *next = neighbour(event->key()))
            next->setFocus(Qt::TabFocusReason);
        return;
    default:
        Keeper::keyPressEvent(event);
    }
}

// The nearest tile in the arrow's direction: along the row for Left and
// Right; for Up and Down the one nearest by its middle in the next row that way.
PadTile *PadTile::neighbour(int key) const
{
    if (!parentWidget())
        return nullptr;
    const QRect here = geometry();
    const int x = here.center().x(), y = here.center().y();
    PadTile *best = nullptr;
    // Says whether a beats b, both already known to lie ahead. Rows compare by top edge first, and
    // the horizontal distance between middles decides only when the tops are equal, so tiles of
    // one row must share the same y.
    const auto nearer = [&](const QRect &a, const QRect &b) {
        const bool closerX = std::abs(a.center().x() - x) < std::abs(b.center().x() - x);
        switch (key) {
        case Qt::Key_Left: return a.x() > b.x();
        case Qt::Key_Right: return a.x() < b.x();
        case Qt::Key_Up: return a.y() > b.y() || (a.y() == b.y() && closerX);
        default: return a.y() < b.y() || (a.y() == b.y() && closerX);
        }
    };
    for (PadTile *other : parentWidget()->findChildren<PadTile *>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->isHidden() || !other->isEnabled())
            continue;
        const QRect r = other->geometry();
        // A tile is in this row if its vertical span contains this tile's middle: with the middle
        // at 30, a tile spanning 10 to 49 counts and one spanning 50 to 89 does not.
        const bool sameRow = r.top() <= y && y <= r.bottom();
        bool ahead = false;
        switch (key) {
        case Qt::Key_Left: ahead = sameRow && r.center().x() < x; break;
        case Qt::Key_Right: ahead = sameRow && r.center().x() > x; break;
        // Up and Down need a tile wholly clear of this one; one that overlaps it vertically is not
        // ahead.
        case Qt::Key_Up: ahead = r.bottom() < here.top(); break;
        default: ahead = r.top() > here.bottom(); break;
        }
        if (ahead && (!best || nearer(r, best->geometry())))
            best = other;
    }
    return best;
}
