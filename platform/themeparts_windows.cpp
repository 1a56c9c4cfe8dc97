// Windows: theme parts painted past a painter below scale 1 (themeparts.h).
#include "themeparts.h"

namespace smallscale {

namespace {
bool themed(const QStyle &base)
{
    return base.name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0;
}
} // namespace

// The parts of the push buttons, radio buttons and the check box.
bool isThemePart(const QStyle &base, QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorCheckBox:
        return themed(base);
    default:
        return false;
    }
}

bool isThemePart(const QStyle &base, QStyle::ControlElement element)
{
    return element == QStyle::CE_PushButtonBevel && themed(base);
}

} // namespace smallscale
