#include "accessibility.h"

#include "buttons.h"
#include "controls.h"

#include <QAccessibleWidget>
#include <QPointer>

#if QT_CONFIG(accessibility_atspi_bridge)
#include "atspiextents.h"
#endif

namespace accessibility {

namespace {

// Ties a control's name or description to the texts of other controls. It
// lives as a child of the control it speaks for.
class TextRelation : public QObject
{
    Q_OBJECT

public:
    enum Kind { Label, Description };

    TextRelation(QWidget *control, Kind kind, const QList<PaintedControl *> &sources)
        : QObject(control)
        , m_kind(kind)
    {
        for (PaintedControl *source : sources) {
            m_sources.append(source);
            connect(source, &PaintedControl::textChanged, this, &TextRelation::update);
        }
    }

    Kind kind() const { return m_kind; }

    QList<PaintedControl *> sources() const
    {
        QList<PaintedControl *> alive;
        for (const QPointer<PaintedControl> &source : m_sources)
            if (source)
                alive.append(source);
        return alive;
    }

    QString text() const
    {
        QStringList texts;
        for (PaintedControl *source : sources())
            if (!source->accessibleName().isEmpty())
                texts << source->accessibleName();
        return texts.join(QLatin1Char(' '));
    }

    static TextRelation *of(const QWidget *control, Kind kind)
    {
        for (auto *relation : control->findChildren<TextRelation *>(Qt::FindDirectChildrenOnly))
            if (relation->kind() == kind)
                return relation;
        return nullptr;
    }

private:
    // The text is read when a reader asks for it; a change only says so.
    // The ruler's description changes on every step of the scroll bar, where
    // nothing but an event for a listening reader is worth its time.
    void update()
    {
        QAccessibleEvent event(parent(), m_kind == Description ? QAccessible::DescriptionChanged
                                                               : QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

    Kind m_kind;
    QList<QPointer<PaintedControl>> m_sources;
};

// Whether `w` hides what lies below it: panels fill their whole box, labels
// only with a fill of their own.
bool hidesBelow(const QWidget *w)
{
    if (qobject_cast<const TPanel *>(w))
        return true;
    const auto *label = qobject_cast<const TLabel *>(w);
    return label && label->fillColor().has_value();
}

// Whether any of `w` is in view: inside its parents and not hidden below a
// control stacked above it or above one of its parents (an answer panel
// covers the time text of its side, the cover covers the ruler). The mouse
// reaches only that part.
bool inView(const QWidget *w)
{
    QRegion region = w->visibleRegion();
    for (const QWidget *c = w; !region.isEmpty() && !c->isWindow() && c->parentWidget();
         c = c->parentWidget()) {
        const QWidget *parent = c->parentWidget();
        const QPoint offset = w->mapTo(parent, QPoint(0, 0));
        bool above = false;
        for (const QObject *o : parent->children()) {
            if (o == c) {
                above = true;
                continue;
            }
            const auto *sibling = qobject_cast<const QWidget *>(o);
            if (above && sibling && !sibling->isWindow() && sibling->isVisible() && hidesBelow(sibling))
                region -= sibling->geometry().translated(-offset);
        }
    }
    return !region.isEmpty();
}

// Labels, panels, shapes and images.
class PaintedControlAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit PaintedControlAccessible(PaintedControl *control)
        : QAccessibleWidget(control)
    {
    }

    PaintedControl *control() const { return static_cast<PaintedControl *>(widget()); }

    QAccessible::Role role() const override
    {
        const PaintedControl *c = control();
        if (qobject_cast<const TShape *>(c))
            return QAccessible::Separator;
        if (qobject_cast<const TImage *>(c))
            return QAccessible::Graphic;
        if (qobject_cast<const TPanel *>(c))
            return holdsControls() ? QAccessible::Grouping : QAccessible::StaticText;
        return c->isClickable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (isDecoration())
            return {};
        const TextRelation *label = TextRelation::of(widget(), TextRelation::Label);
        if (t == QAccessible::Name && label)
            return label->text();
        if (t == QAccessible::Description) {
            if (const TextRelation *description = TextRelation::of(widget(), TextRelation::Description))
                return description->text();
        }
        // A labelled control's own text says what it is beyond its label.
        if (t == QAccessible::Description && label && widget()->accessibleDescription().isEmpty())
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            if (const TextRelation *label = TextRelation::of(widget(), TextRelation::Label))
                for (PaintedControl *source : label->sources())
                    related.append({QAccessible::queryAccessibleInterface(source), QAccessible::Label});
        }
        return related;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Frames and lines are drawn for the eye only; a control out of view
        // cannot be seen or clicked.
        if (isDecoration() || !inView(widget()))
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (control()->isClickable() && reachable())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            // The same path as a click of the mouse, which only reaches a
            // control that is in view and enabled.
            if (control()->isClickable() && reachable())
                emit control()->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface && qobject_cast<const TImage *>(control()))
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Pictures: what they show, and where.
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

private:
    bool isDecoration() const { return qobject_cast<const TShape *>(control()); }

    bool holdsControls() const
    {
        return control()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    }

    bool reachable() const { return widget()->isEnabled() && inView(widget()); }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Qt reads a plain widget as a filler, even when it is a window of its own.
    if (className == QLatin1String("QWidget")) {
        auto *widget = static_cast<QWidget *>(object);
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1String("PaintedControl"))
        return new PaintedControlAccessible(static_cast<PaintedControl *>(object));
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
#if QT_CONFIG(accessibility_atspi_bridge)
        // Qt's AT-SPI bridge tells a reader Qt's pixels for the screen's.
        atspiextents::install();
#endif
        return true;
    }();
    Q_UNUSED(installed);
}

void setLabelledBy(QWidget *control, PaintedControl *label)
{
    new TextRelation(control, TextRelation::Label, {label});
}

void setDescribedBy(QWidget *control, const QList<PaintedControl *> &sources)
{
    new TextRelation(control, TextRelation::Description, sources);
}

} // namespace accessibility

#include "accessibility.moc"
