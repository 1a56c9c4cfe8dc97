#include "buttons.h"
#include "smallscale.h"

#include "stacking.h"
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {
void setTextColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}
} // namespace

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    stacking::bringToFront(this);
    connect(this, &QPushButton::clicked, this, [this] { emit onClick(this); });
}

void TButton::setFontColor(const QColor &color)
{
    setTextColor(this, QPalette::ButtonText, color);
}

TRadioButton::TRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    setAutoExclusive(false);
    setFocusPolicy(Qt::ClickFocus);
    stacking::bringToFront(this);
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::applyCheck);
}

void TRadioButton::setFontColor(const QColor &color)
{
    setTextColor(this, QPalette::WindowText, color);
}

void TRadioButton::setInitiallyChecked(bool checked)
{
    m_quiet = true;
    setChecked(checked);
    m_quiet = false;
}

void TRadioButton::nextCheckState()
{
    // A click checks an unchecked button and leaves a checked one alone.
    if (!isChecked())
        setChecked(true);
}

void TRadioButton::applyCheck(bool checked)
{
    setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (!checked)
        return;
    if (QWidget *group = parentWidget()) {
        for (TRadioButton *other : group->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->isChecked())
                other->setChecked(false);
        }
    }
    if (!m_quiet)
        emit onClick(this);
}

TCheckBox::TCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    stacking::bringToFront(this);
    connect(this, &QAbstractButton::toggled, this, [this] { emit onClick(this); });
}

void TCheckBox::setFontColor(const QColor &color)
{
    setTextColor(this, QPalette::WindowText, color);
}

TScrollBar::TScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // The plain style draws the bar in a third of the time of the default
    // one: the bar repaints on every step of the ruler.
    static QStyle *plain = [] {
        QStyle *style = smallscale::style(QStyleFactory::create(QStringLiteral("Windows")));
        if (style)
            style->setParent(qApp); // lives as long as the application
        return style;
    }();
    if (plain)
        setStyle(plain);
    stacking::bringToFront(this);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { emit onChange(this); });
}
