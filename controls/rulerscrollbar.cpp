#include "rulerscrollbar.h"

#include "smallscale.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>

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
