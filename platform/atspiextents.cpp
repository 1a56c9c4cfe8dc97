// Linux, where Qt's AT-SPI bridge is the accessibility bus's: the screen's
// pixels for a screen reader (atspiextents.h). Two things here are not Qt's
// public API, as no public API gives them: the window system's place of a
// window and the window system's own pixel ratio come from Qt's platform
// classes (QPA), and the answers go out on the bridge's own bus connection,
// found by the name Qt gives it ("a11y"), since a reader asks on that one.
#include "atspiextents.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <optional>

namespace atspiextents {

namespace {

// An object's extents as AT-SPI sends them: (iiii).
struct Extents
{
    QRect rect;
};

QDBusArgument &operator<<(QDBusArgument &arg, const Extents &extents)
{
    arg.beginStructure();
    arg << extents.rect.x() << extents.rect.y() << extents.rect.width() << extents.rect.height();
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, Extents &extents)
{
    int x, y, width, height;
    arg.beginStructure();
    arg >> x >> y >> width >> height;
    arg.endStructure();
    extents.rect = QRect(x, y, width, height);
    return arg;
}

// An accessible object as AT-SPI names it: its program's bus name and its path, (so).
struct ObjectRef
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &arg, const ObjectRef &ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, ObjectRef &ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

} // namespace

} // namespace atspiextents

Q_DECLARE_METATYPE(atspiextents::Extents)
Q_DECLARE_METATYPE(atspiextents::ObjectRef)

namespace atspiextents {

namespace {

// Where Qt's bridge answers: its connection to the accessibility bus, and the
// path below which its objects lie.
const QString BusName = QStringLiteral("a11y");
const QString BridgePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString ObjectPrefix = BridgePath + QLatin1Char('/');
const QString RootPath = ObjectPrefix + QStringLiteral("root");
const QString NullPath = QStringLiteral("/org/a11y/atspi/null");
const QString ComponentInterface = QStringLiteral("org.a11y.atspi.Component");

enum CoordType : uint { Screen = 0, Window = 1, Parent = 2 };

// Qt's scale from its own pixels to the window system's: the high-DPI
// factor, without any ratio the window system applies itself (none on X11).
qreal nativeFactor(const QScreen *screen)
{
    const QPlatformScreen *platform = screen->handle();
    return screen->devicePixelRatio() / (platform ? platform->devicePixelRatio() : 1);
}

// Where `iface` is on the screen, in the screen's pixels.
QRect onScreen(QAccessibleInterface *iface)
{
    if (const auto *widget = qobject_cast<const QWidget *>(iface->object())) {
        // As Qt's rect(): a hidden control has no place.
        if (!widget->isVisible())
            return QRect();
        const QWidget *top = widget->window();
        const QWindow *window = top->windowHandle();
        if (const QPlatformWindow *platform = window ? window->handle() : nullptr) {
            // Both corners from the control's offset in its window, scaled as
            // the window is drawn, from where the window system has the
            // window. Qt's rect() has been rounded to its own pixels on the
            // way, the window's place among them.
            const QPoint origin = platform->geometry().topLeft();
            const qreal factor = nativeFactor(window->screen());
            const QPoint offset = widget->mapTo(top, QPoint(0, 0));
            const QPoint topLeft = origin + offset * factor;
            const QPoint end = origin + (offset + QPoint(widget->width(), widget->height())) * factor;
            return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
        }
    }
    // Anything else: its rect() mapped on its screen as Qt maps positions.
    const QRect logical = iface->rect();
    const QWindow *window = iface->window();
    const QScreen *screen = window ? window->screen() : QGuiApplication::screenAt(logical.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (logical.isEmpty() || !screen)
        return logical;
    const QPoint origin = screen->geometry().topLeft(); // the same in both kinds of pixels
    const qreal factor = nativeFactor(screen);
    const QPoint topLeft = origin + (logical.topLeft() - origin) * factor;
    const QPoint end = origin + (logical.topLeft() + QPoint(logical.width(), logical.height()) - origin) * factor;
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

// The window or dialog holding `iface` (or itself), or its top-level object.
QAccessibleInterface *windowOf(QAccessibleInterface *iface)
{
    const QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    while (iface && iface->role() != QAccessible::Window && iface->role() != QAccessible::Dialog
           && iface->parent() != application)
        iface = iface->parent();
    return iface;
}

// The object that coordinates of `type` are relative to, for `iface`; null
// for the screen. Unknown types are left to the bridge.
std::optional<QAccessibleInterface *> relativeTo(QAccessibleInterface *iface, uint type)
{
    switch (type) {
    case Screen:
        return nullptr;
    case Window:
        return windowOf(iface);
    case Parent:
        return iface->parent();
    }
    return std::nullopt;
}

std::optional<QRect> extents(QAccessibleInterface *iface, uint type)
{
    const auto upper = relativeTo(iface, type);
    if (!upper)
        return std::nullopt;
    const QRect rect = onScreen(iface);
    return *upper ? rect.translated(-onScreen(*upper).topLeft()) : rect;
}

// The child of `parent` that the mouse reaches at `point`, in the screen's
// pixels: the topmost one shown there. Qt's childAt() looks in its own pixels
// and takes the first child there, shown or not.
QAccessibleInterface *childAt(QAccessibleInterface *parent, const QPoint &point)
{
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *child = parent->child(i);
        if (child && child->isValid() && !child->state().invisible && onScreen(child).contains(point))
            return child;
    }
    return nullptr;
}

// Paths as the bridge gives them.
QString pathOf(QAccessibleInterface *iface)
{
    if (!iface || !iface->isValid())
        return NullPath;
    if (iface->role() == QAccessible::Application)
        return RootPath;
    return ObjectPrefix + QString::number(QAccessible::uniqueId(iface));
}

QAccessibleInterface *interfaceAt(const QString &path)
{
    if (path == RootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    if (!path.startsWith(ObjectPrefix))
        return nullptr;
    bool ok = false;
    const QAccessible::Id id = QStringView(path).mid(ObjectPrefix.size()).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

// Stands in the bridge's place on the bus: answers the questions about place
// and size, and hands every other message to the bridge.
class ScreenPixelsAdaptor : public QDBusVirtualObject
{
    Q_OBJECT

public:
    ScreenPixelsAdaptor(QDBusVirtualObject *bridge, QObject *parent)
        : QDBusVirtualObject(parent)
        , m_bridge(bridge)
    {
    }

    QString introspect(const QString &path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() == ComponentInterface && answer(message, connection))
            return true;
        return m_bridge && m_bridge->handleMessage(message, connection);
    }

private:
    static bool answer(const QDBusMessage &message, const QDBusConnection &connection)
    {
        QAccessibleInterface *iface = interfaceAt(message.path());
        if (!iface || !iface->isValid())
            return false;
        const QString member = message.member();
        const QString signature = message.signature();
        const QList<QVariant> args = message.arguments();

        if (member == QLatin1String("GetExtents") && signature == QLatin1String("u")) {
            const auto rect = extents(iface, args.at(0).toUInt());
            if (!rect)
                return false;
            connection.send(message.createReply(QVariant::fromValue(Extents{*rect})));
            return true;
        }
        if (member == QLatin1String("GetPosition") && signature == QLatin1String("u")) {
            const auto rect = extents(iface, args.at(0).toUInt());
            if (!rect)
                return false;
            connection.send(message.createReply(QList<QVariant>{rect->x(), rect->y()}));
            return true;
        }
        if (member == QLatin1String("GetSize") && signature.isEmpty()) {
            const QRect rect = onScreen(iface);
            connection.send(message.createReply(QList<QVariant>{rect.width(), rect.height()}));
            return true;
        }
        if (signature != QLatin1String("iiu"))
            return false;
        const QPoint point(args.at(0).toInt(), args.at(1).toInt());
        const auto upper = relativeTo(iface, args.at(2).toUInt());
        if (!upper)
            return false;
        const QPoint onScreenPoint = *upper ? point + onScreen(*upper).topLeft() : point;
        if (member == QLatin1String("Contains")) {
            connection.send(message.createReply(onScreen(iface).contains(onScreenPoint)));
            return true;
        }
        if (member == QLatin1String("GetAccessibleAtPoint")) {
            // The deepest object there, as the bridge walks Qt's childAt().
            QAccessibleInterface *found = nullptr;
            for (QAccessibleInterface *at = childAt(iface, onScreenPoint); at; at = childAt(at, onScreenPoint))
                found = at;
            const ObjectRef ref{connection.baseService(), QDBusObjectPath(pathOf(found))};
            connection.send(message.createReply(QVariant::fromValue(ref)));
            return true;
        }
        return false;
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

// Puts the adaptor in the bridge's place whenever accessibility comes on:
// Qt's bridge registers itself on the bus right after saying so.
class Takeover : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit Takeover(QObject *parent)
        : QObject(parent)
    {
        QAccessible::installActivationObserver(this);
        // In case it came on before; Qt asks as the window is first shown, so
        // asking later costs the start nothing.
        QMetaObject::invokeMethod(
            this, [this] { accessibilityActiveChanged(QAccessible::isActive()); }, Qt::QueuedConnection);
    }

    ~Takeover() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(this, &Takeover::takeOver, Qt::QueuedConnection);
    }

private:
    void takeOver()
    {
        QDBusConnection bus(BusName);
        if (!bus.isConnected())
            return;
        auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(BridgePath));
        if (!bridge || qobject_cast<ScreenPixelsAdaptor *>(bridge))
            return;
        static const bool typesRegistered = [] {
            qDBusRegisterMetaType<Extents>();
            qDBusRegisterMetaType<ObjectRef>();
            return true;
        }();
        Q_UNUSED(typesRegistered);
        auto *adaptor = new ScreenPixelsAdaptor(bridge, this);
        bus.unregisterObject(BridgePath);
        if (!bus.registerVirtualObject(BridgePath, adaptor, QDBusConnection::SubPath)) {
            bus.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);
            delete adaptor;
        }
    }
};

} // namespace

void install()
{
    static const Takeover *takeover = new Takeover(qApp);
    Q_UNUSED(takeover);
}

} // namespace atspiextents

#include "atspiextents.moc"
