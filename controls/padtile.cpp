#include "padtile.h"

#include "fonts.h"
#include "smallscale.h"

#include <QFocusEvent>
#include <QPainter>

PadTile::PadTile(const QString &text, QWidget *parent)
    : Keeper(parent)
{
    setText(text);
    setFocusPolicy(Qt::TabFocus);
}

QSize PadTile::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()), fonts::cell(font(), fm).height};
}

void PadTile::focusInEvent(QFocusEvent *event)
{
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
    if (m_focusShown && hasFocus()) {
        const int w = width(), h = height(), p = 2;
        painter.fillRect(0, 0, w, p, ink);
        painter.fillRect(0, h - p, w, p, ink);
        painter.fillRect(0, 0, p, h, ink);
        painter.fillRect(w - p, 0, p, h, ink);
    }
}
