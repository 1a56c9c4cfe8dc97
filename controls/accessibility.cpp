#include "accessibility.h"

#include "clickframe.h"
#include "picture.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

#if QT_CONFIG(accessibility_atspi_bridge)
#include "atspiextents.h"
#endif

namespace accessibility {

namespace {

// Ties a control's name or description to the texts of labels. It lives as
// a child of the control it speaks for.
class TextRelation : public QObject
{
public:
    enum Kind { Label, Description };

    TextRelation(QWidget *control, Kind kind, const QList<QLabel *> &sources)
        : QObject(control)
        , m_kind(kind)
    {
        for (QLabel *source : sources)
            m_sources.append(source);
    }

    Kind kind() const { return m_kind; }

    QList<QLabel *> sources() const
    {
        QList<QLabel *> alive;
        for (const QPointer<QLabel> &source : m_sources)
            if (source)
                alive.append(source);
        return alive;
    }

    QString text() const
    {
        QStringList texts;
        for (QLabel *source : sources()) {
            if (source->isHidden())
                continue; // out of view, as a time text under its pad
            const QString text = source->accessibleName().isEmpty() ? source->text() : source->accessibleName();
            if (!text.isEmpty())
                texts << text;
        }
        return texts.join(QLatin1Char(' '));
    }

    static TextRelation *of(const QWidget *control, Kind kind)
    {
        for (QObject *child : control->children())
            if (auto *relation = dynamic_cast<TextRelation *>(child); relation && relation->kind() == kind)
                return relation;
        return nullptr;
    }

private:
    Kind m_kind;
    QList<QPointer<QLabel>> m_sources;
};

// Frames, the frames pressed like buttons, and the pictures.
class FrameAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit FrameAccessible(QWidget *widget)
        : QAccessibleWidget(widget)
    {
    }

    QAccessible::Role role() const override
    {
        if (isPicture())
            return QAccessible::Graphic;
        if (holdsControls())
            return QAccessible::Grouping;
        return clickFrame() ? QAccessible::StaticText : QAccessible::Separator;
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
            // A labelled control's own name says what it is beyond its label.
            if (label && widget()->accessibleDescription().isEmpty())
                return widget()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            if (const TextRelation *label = TextRelation::of(widget(), TextRelation::Label))
                for (QLabel *source : label->sources())
                    related.append({QAccessible::queryAccessibleInterface(source), QAccessible::Label});
        }
        return related;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Frames and lines are drawn for the eye only.
        if (isDecoration())
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (clickFrame() && reachable())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            // The same path as a click of the mouse, which only reaches a
            // frame that is in view and enabled.
            if (ClickFrame *frame = clickFrame(); frame && reachable())
                emit frame->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface && isPicture())
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Pictures: what they show, and where.
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

private:
    bool isPicture() const
    {
        return qobject_cast<const Picture *>(widget()) || qobject_cast<const RulerPicture *>(widget());
    }
    ClickFrame *clickFrame() const { return qobject_cast<ClickFrame *>(widget()); }
    bool isDecoration() const { return !isPicture() && !holdsControls() && !clickFrame(); }
    bool holdsControls() const
    {
        return widget()->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    }
    bool reachable() const { return widget()->isEnabled() && widget()->isVisible(); }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // Qt reads a plain widget as a filler, even when it is a window of its own.
    if (className == QLatin1String("QWidget"))
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    if (className == QLatin1String("QFrame") || className == QLatin1String("ClickFrame")
        || className == QLatin1String("ListenCard")
        || className == QLatin1String("Outline")
        || className == QLatin1String("Picture") || className == QLatin1String("RulerPicture"))
        return new FrameAccessible(widget);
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

void setLabelledBy(QWidget *control, QLabel *label)
{
    new TextRelation(control, TextRelation::Label, {label});
}

void setDescribedBy(QWidget *control, const QList<QLabel *> &sources)
{
    new TextRelation(control, TextRelation::Description, sources);
}

void descriptionChanged(QWidget *control)
{
    // Read when a reader asks for it; the change only says so.
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace accessibility
