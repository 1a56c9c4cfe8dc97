// The window as a screen reader sees it on Linux: the built program runs on
// an X server with its own session bus, and its controls are read back over
// the accessibility bus (AT-SPI), where a reader looks for them.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <functional>

namespace {

// A reference to an accessible object: the bus name of its program and its path.
struct ObjectRef
{
    QString service;
    QDBusObjectPath path;
};

const QDBusArgument &operator>>(const QDBusArgument &arg, ObjectRef &ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

QDBusArgument &operator<<(QDBusArgument &arg, const ObjectRef &ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

} // namespace

Q_DECLARE_METATYPE(ObjectRef)

namespace {

constexpr int StateChecked = 4;  // AT-SPI state numbers
constexpr int StateShowing = 25;

const QString AccessibleIface = QStringLiteral("org.a11y.atspi.Accessible");

// One accessible object as read over the bus.
struct Node
{
    ObjectRef ref;
    QString role;
    QString name;
    QString description;
    quint64 states = 0;
    QList<int> children; // indices into the tree
    int parent = -1;

    bool has(int state) const { return states & (quint64(1) << state); }
};

} // namespace

class AtSpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlsAreReadAsWhatTheyAre_data();
    void controlsAreReadAsWhatTheyAre();
    void noFillersAndNoNamedFrames();
    void choicesAndTilesArePressedThroughTheBus();

private:
    QList<Node> readTree();
    void read(QList<Node> &tree, const ObjectRef &ref, int parent);
    QVariant property(const ObjectRef &ref, const QString &name);
    // The first object in the tree that `match` accepts, or -1.
    static int find(const QList<Node> &tree, const std::function<bool(const Node &)> &match);
    bool doAction(const ObjectRef &ref);

    QProcess m_program;
    QDBusConnection m_bus{QString()};
    QList<Node> m_tree;
};

void AtSpiTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs an X server and a session bus (run under dbus-run-session and xvfb-run)");
    const QString program = qEnvironmentVariable("TIMERULER_BIN");
    QVERIFY2(QFile::exists(program), "TIMERULER_BIN must name the built program");
    qDBusRegisterMetaType<ObjectRef>();
    qDBusRegisterMetaType<QList<ObjectRef>>();

    // The accessibility bus, started on demand by the session bus.
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    QVERIFY2(address.isValid(), qPrintable(address.error().message()));
    m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    QVERIFY(m_bus.isConnected());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    // As when a screen reader runs.
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.remove("QT_SCALE_FACTOR");
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(program, {});
    QVERIFY(m_program.waitForStarted());

    // Read the tree once the window's controls are on the bus.
    QElapsedTimer t;
    t.start();
    do {
        QTest::qWait(200);
        m_tree = readTree();
    } while (find(m_tree, [](const Node &n) { return n.name == QStringLiteral("離開"); }) < 0
             && t.elapsed() < 20000);
    QVERIFY2(find(m_tree, [](const Node &n) { return n.name == QStringLiteral("離開"); }) >= 0,
             "the window's controls did not appear on the accessibility bus");
}

void AtSpiTest::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
}

QVariant AtSpiTest::property(const ObjectRef &ref, const QString &name)
{
    QDBusInterface props(ref.service, ref.path.path(), QStringLiteral("org.freedesktop.DBus.Properties"), m_bus);
    const QDBusReply<QDBusVariant> reply = props.call(QStringLiteral("Get"), AccessibleIface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

void AtSpiTest::read(QList<Node> &tree, const ObjectRef &ref, int parent)
{
    QDBusInterface object(ref.service, ref.path.path(), AccessibleIface, m_bus);
    Node node;
    node.ref = ref;
    node.parent = parent;
    node.role = QDBusReply<QString>(object.call(QStringLiteral("GetRoleName"))).value();
    node.name = property(ref, QStringLiteral("Name")).toString();
    node.description = property(ref, QStringLiteral("Description")).toString();
    const QList<uint> states = QDBusReply<QList<uint>>(object.call(QStringLiteral("GetState"))).value();
    if (states.size() == 2)
        node.states = quint64(states[0]) | (quint64(states[1]) << 32);
    const int index = tree.size();
    tree.append(node);
    if (parent >= 0)
        tree[parent].children.append(index);

    const QDBusMessage reply = object.call(QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    QList<ObjectRef> children;
    reply.arguments().first().value<QDBusArgument>() >> children;
    for (const ObjectRef &child : std::as_const(children))
        read(tree, child, index);
}

QList<Node> AtSpiTest::readTree()
{
    QList<Node> tree;
    QDBusInterface root(QStringLiteral("org.a11y.atspi.Registry"),
                        QStringLiteral("/org/a11y/atspi/accessible/root"), AccessibleIface, m_bus);
    const QDBusMessage reply = root.call(QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return tree;
    QList<ObjectRef> programs;
    reply.arguments().first().value<QDBusArgument>() >> programs;
    for (const ObjectRef &program : std::as_const(programs))
        read(tree, program, -1);
    return tree;
}

int AtSpiTest::find(const QList<Node> &tree, const std::function<bool(const Node &)> &match)
{
    for (int i = 0; i < tree.size(); ++i)
        if (match(tree[i]))
            return i;
    return -1;
}

bool AtSpiTest::doAction(const ObjectRef &ref)
{
    QDBusInterface action(ref.service, ref.path.path(), QStringLiteral("org.a11y.atspi.Action"), m_bus);
    const QDBusReply<bool> done = action.call(QStringLiteral("DoAction"), 0);
    return done.isValid() && done.value();
}

void AtSpiTest::controlsAreReadAsWhatTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role"); // as Qt's bridge names the AT-SPI roles

    QTest::newRow("window") << "十二小時報時制／二十四小時報時制" << "frame";
    QTest::newRow("24-hour text") << "00:00" << "label";
    QTest::newRow("12-hour text") << "上午12時0分" << "label";
    QTest::newRow("title") << "24小時報時制" << "label";
    QTest::newRow("tile") << "上午" << "push button";
    QTest::newRow("exit") << "離開" << "push button";
    QTest::newRow("choice") << "中文顯示" << "radio button";
    QTest::newRow("mode") << "只顯示12小時制" << "radio button";
    QTest::newRow("ruler switch") << "顯示時間尺" << "check box";
    QTest::newRow("clock picture") << "時鐘圖畫" << "graphic";
    QTest::newRow("answer panel") << "請輸入答案" << "panel";
}

void AtSpiTest::controlsAreReadAsWhatTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QString, role);
    const int i = find(m_tree, [&](const Node &n) { return n.name == name; });
    QVERIFY2(i >= 0, qPrintable(name));
    QCOMPARE(m_tree[i].role, role);
}

void AtSpiTest::noFillersAndNoNamedFrames()
{
    for (const Node &n : std::as_const(m_tree)) {
        if (n.parent < 0)
            continue; // the program itself
        QVERIFY2(n.role != QStringLiteral("filler"), qPrintable(n.name));
        QVERIFY2(n.name != QStringLiteral("邊框線"), qPrintable(n.role));
        // Unnamed objects are the frames and lines, which are not shown to the reader.
        if (n.name.isEmpty())
            QVERIFY2(!n.has(StateShowing), qPrintable(n.role));
    }
    const int ruler = find(m_tree, [](const Node &n) { return n.role == QStringLiteral("graphic") && n.name == QStringLiteral("時間尺"); });
    QVERIFY(ruler >= 0);
    QCOMPARE(m_tree[ruler].description, QStringLiteral("上午12時0分 00:00"));
}

// A reader selects "only 24-hour" and presses two tiles of the 12-hour pad
// that it opens; the answer label reads them back.
void AtSpiTest::choicesAndTilesArePressedThroughTheBus()
{
    const auto named = [&](const QString &name) {
        return find(m_tree, [&](const Node &n) { return n.name == name; });
    };
    const int chinese = named(QStringLiteral("中文顯示"));
    const int english = named(QStringLiteral("英文顯示"));
    QVERIFY(m_tree[chinese].has(StateChecked));
    QVERIFY(!m_tree[english].has(StateChecked));

    QVERIFY(doAction(m_tree[named(QStringLiteral("只顯示24小時制"))].ref));

    // The open 12-hour pad and the tiles in it.
    QList<Node> tree;
    int pad = -1;
    QElapsedTimer t;
    t.start();
    do {
        QTest::qWait(100);
        tree = readTree();
        pad = find(tree, [](const Node &n) {
            return n.description == QStringLiteral("12小時制答案板") && n.has(StateShowing);
        });
    } while (pad < 0 && t.elapsed() < 10000);
    QVERIFY2(pad >= 0, "the 12-hour pad did not open");
    const auto inPad = [&](const QString &name) {
        for (int c : tree[pad].children)
            if (tree[c].name == name)
                return c;
        return -1;
    };
    const int answer = inPad(QStringLiteral("?"));
    QVERIFY(answer >= 0);
    QCOMPARE(tree[answer].role, QStringLiteral("label"));

    QVERIFY(doAction(tree[inPad(QStringLiteral("下午"))].ref));
    QVERIFY(doAction(tree[inPad(QStringLiteral("3"))].ref));
    QString read;
    t.restart();
    do {
        QTest::qWait(50);
        read = property(tree[answer].ref, QStringLiteral("Name")).toString();
    } while (read != QStringLiteral("下午3") && t.elapsed() < 5000);
    QCOMPARE(read, QStringLiteral("下午3"));
}

QTEST_GUILESS_MAIN(AtSpiTest)
#include "tst_atspi.moc"
