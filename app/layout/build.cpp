/*
 * Turns the table of rows into live widgets. One pass over rows() creates each control, binds it
 * into the window's struct and applies its properties; what needs several controls at once waits
 * until all exist: alignment, the Tab chain and the screen reader relations. Two maps filled in
 * that pass, from name to widget and from widget to tab order, carry the data into these later
 * steps. A row's parent must therefore stand before it in the table.
 */
#include "build.h"

#include "accessibility.h"
#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "layout.h"

#include <QHash>
#include <algorithm>

namespace layout {

namespace {

// Sets only what belongs to one kind of control; build() applies what the rows have in common. A
// kind outside the listed ones gives null, which build() doesn't expect.
QWidget *makeControl(const Row &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new TLabel(parent);
        // Kept off until build() has set the place and the caption, then set from the row.
        label->setAutoSize(false);
        label->setAlignment(row.textAlign);
        label->setFillColor(row.fill);
        return label;
    }
    case Kind::Panel: {
        auto *panel = new TPanel(parent);
        panel->setBevelWidth(row.bevel);
        panel->setFillColor(row.fill);
        return panel;
    }
    case Kind::Shape: {
        auto *shape = new TShape(parent);
        shape->setPen(row.pen.value_or(Qt::black), row.penWidth);
        return shape;
    }
    case Kind::Image: {
        auto *image = new TImage(parent);
        // A row without a picture leaves the image empty. Otherwise the ready-made pixels are read
        // at the size that fitPicture gives for the row's place, so that file must have been made
        // for the same size.
        if (!row.picture.isEmpty())
            image->setFittedPicture(row.picture, row.pictureSize,
                                    rawPicture(row.prefitted, fitPicture(row.pictureSize, row.place.size())));
        return image;
    }
    case Kind::Button:
        return new TButton(parent);
    case Kind::RadioButton:
        return new TRadioButton(parent);
    case Kind::CheckBox:
        return new TCheckBox(parent);
    case Kind::ScrollBar:
        return new TScrollBar(parent);
    }
    return nullptr;
}

// The font goes to any widget, but the colour has a setter in each of these classes separately; a
// control of another class, such as the scroll bar, gets the font alone.
void applyFont(QWidget *control, const Font &font)
{
    control->setFont(fonts::face(font.face, font.pixels));
    if (auto *painted = qobject_cast<PaintedControl *>(control))
        painted->setFontColor(font.color);
    else if (auto *button = qobject_cast<TButton *>(control))
        button->setFontColor(font.color);
    else if (auto *radio = qobject_cast<TRadioButton *>(control))
        radio->setFontColor(font.color);
    else if (auto *check = qobject_cast<TCheckBox *>(control))
        check->setFontColor(font.color);
}

void applyCaption(QWidget *control, const QString &caption)
{
    if (auto *painted = qobject_cast<PaintedControl *>(control))
        painted->setCaption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
}

// Chains the keyboard focus through the windowed controls, depth first, each
// parent's children in their tab order.
QWidget *chainTabOrder(QWidget *parent, QWidget *previous, const QHash<QWidget *, int> &order)
{
    QList<QWidget *> children;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // A control without a tab order is left out together with everything inside it.
        if (w && order.contains(w))
            children.append(w);
    }
    // Stable, so that equal numbers keep the order in which the controls were created.
    std::stable_sort(children.begin(), children.end(),
                     [&](QWidget *a, QWidget *b) { return order[a] < order[b]; });
    for (QWidget *w : std::as_const(children)) {
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
        // Done even when the control itself takes no focus: a panel is skipped, but its children
        // are linked in its place. The last control linked inside it becomes the predecessor of
        // the panel's next sibling.
        previous = chainTabOrder(w, previous, order);
    }
    return previous;
}

// Names and descriptions that a screen reader takes from other controls' texts.
void relateTexts(const QHash<QString, QWidget *> &byName)
{
    const auto painted = [&](const QString &name) {
        auto *control = qobject_cast<PaintedControl *>(byName.value(name));
        Q_ASSERT(control);
        return control;
    };
    for (const Row &row : rows()) {
        if (!row.labelledBy.isEmpty())
            accessibility::setLabelledBy(byName.value(row.name), painted(row.labelledBy));
        if (!row.describedBy.isEmpty()) {
            QList<PaintedControl *> sources;
            for (const QString &name : row.describedBy)
                sources.append(painted(name));
            accessibility::setDescribedBy(byName.value(row.name), sources);
        }
    }
}

} // namespace

void build(QWidget *window, WindowControls &controls)
{
    const Font base = windowFont();
    window->setFont(fonts::face(base.face, base.pixels));

    QHash<QString, QWidget *> byName;
    QHash<QWidget *, int> tabOrder;
    QList<QWidget *> parents{window};

    for (const Row &row : rows()) {
        // An empty parent name means the window; any other must already be in byName.
        QWidget *parent = row.parent.isEmpty() ? window : byName.value(row.parent);
        Q_ASSERT(parent);
        QWidget *control = makeControl(row, parent);
        control->setObjectName(row.name);
        byName.insert(row.name, control);
        if (row.bind)
            row.bind(controls, control);
        if (row.tabOrder >= 0)
            tabOrder.insert(control, row.tabOrder);
        if (qobject_cast<TPanel *>(control)) {
            parents.append(control);
            control->setFocusPolicy(Qt::NoFocus); // panels are never tab stops
        }

        control->setGeometry(row.place);
        if (row.font)
            applyFont(control, *row.font);
        applyCaption(control, row.caption);
        if (auto *painted = qobject_cast<PaintedControl *>(control))
            painted->setDescription(row.description);
        else if (!row.description.isEmpty())
            control->setAccessibleName(row.description);
        if (auto *label = qobject_cast<TLabel *>(control)) {
            label->setAutoSize(row.autoSize);
            label->setClicksOnEveryPress(row.tile);
        }
        if (auto *radio = qobject_cast<TRadioButton *>(control))
            radio->setChecked(row.checked);
        if (auto *check = qobject_cast<TCheckBox *>(control)) {
            // Keeps the starting tick from being sent out as a signal.
            const QSignalBlocker quiet(check);
            check->setChecked(row.checked);
        }
        if (row.align != Align::None)
            setAlign(control, row.align);
        // Hidden explicitly, since otherwise showing the window would show this child with it.
        if (!row.visible)
            control->setHidden(true);
        if (!row.enabled)
            control->setEnabled(false);
    }

    // The window comes first and outer panels before inner ones, so a panel has its final size
    // before its own children are aligned to it.
    for (QWidget *parent : std::as_const(parents))
        alignChildren(parent);
    chainTabOrder(window, nullptr, tabOrder);
    // Last, because a row may name a later one: pane12 is labelled by Label24, which follows it.
    relateTexts(byName);
}

} // namespace layout
