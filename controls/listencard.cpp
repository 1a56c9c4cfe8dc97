#include "listencard.h"

#include "speakericon.h"

#include <QChildEvent>
#include <QPainter>

ListenCard::ListenCard(QWidget *parent)
    : ClickFrame(parent)
{
}

void ListenCard::childEvent(QChildEvent *event)
{
    // Its words are part of the card to a press, not a text apart.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget *>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    ClickFrame::childEvent(event);
}

void ListenCard::paintEvent(QPaintEvent *event)
{
    ClickFrame::paintEvent(event);
    // A square of two thirds of the card's height, as far from its left edge
    // as from its top.
    const QRectF inside = contentsRect();
    const qreal side = inside.height() * 2 / 3;
    const qreal gap = (inside.height() - side) / 2;
    QPainter painter(this);
    speakericon::draw(&painter, QRectF(inside.left() + gap, inside.top() + gap, side, side),
                      palette().color(QPalette::WindowText));
}
