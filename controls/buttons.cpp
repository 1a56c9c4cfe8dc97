#include "buttons.h"
#include "smallscale.h"

#include "keyfocus.h"
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>
#include <utility>

namespace {
// The plain "Windows" style with a thumb at least as long as the bar is
// thick. Over a range of 1440 the style would shrink the thumb to its own
// minimum, a sliver too thin to grab with the mouse or a finger.
class ScrollBarStyle : public QProxyStyle
{
public:
    ScrollBarStyle()
        : QProxyStyle(QStringLiteral("Windows"))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (metric != PM_ScrollBarSliderMin || !bar)
            return value;
        const int thickness = bar->orientation == Qt::Vertical ? bar->rect.width() : bar->rect.height();
        return std::max(value, thickness);
    }
};
} // namespace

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
        RadioButton *other = group.at((here + step * i + group.size() * i) % group.size());
        if (other->isEnabled() && !other->isHidden()) {
            other->setFocus(Qt::TabFocusReason);
            other->setChecked(true);
            return;
        }
    }
}

RulerScrollBar::RulerScrollBar(QWidget *parent)
    : Keeper(Qt::Vertical, parent)
{
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // The plain style draws the bar in a third of the time of the default
    // one: the bar repaints on every step of the ruler.
    static QStyle *plain = [] {
        QStyle *style = smallscale::style(new ScrollBarStyle);
        style->setParent(qApp); // lives as long as the application
        return style;
    }();
    setStyle(plain);
}
