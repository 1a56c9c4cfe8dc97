/*
 * Draws the loudspeaker from vector shapes, scaled to the rectangle asked for. The icon's engine
 * keeps only the button and reads its palette at each paint, so a changed colour shows the next
 * time it paints. A request for a pixmap goes through the same paint.
 */
#include "speakericon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace speakericon {

namespace {

class Engine : public QIconEngine
{
public:
    explicit Engine(const QWidget *button) : m_button(button) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        draw(painter, rect,
             m_button->palette().color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                       QPalette::ButtonText));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap's pixels are undefined and would show around the shape.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new Engine(m_button); }

private:
    // Not owned: the button must outlive the icon, as painting reads its palette.
    const QWidget *m_button;
};

} // namespace

void draw(QPainter *painter, const QRectF &rect, const QColor &color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    // The shape is laid out on a 24 by 24 grid: in a rect 48 wide, one unit becomes 2.
    painter->scale(rect.width() / 24.0, rect.height() / 24.0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(QPolygonF({{1, 9}, {6, 9}, {12, 3}, {12, 21}, {6, 15}, {1, 15}}));
    painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    // Angles count sixteenths of a degree: both waves run from 50 degrees below 3 o'clock to 50
    // above.
    painter->drawArc(QRectF(10, 8, 8, 8), -50 * 16, 100 * 16);
    painter->drawArc(QRectF(7, 3, 18, 18), -50 * 16, 100 * 16);
    painter->restore();
}

QIcon forButton(const QWidget *button)
{
    return QIcon(new Engine(button));
}

} // namespace speakericon
