// The window as a screen reader sees it on Linux: the built program runs on
// an X server with its own session bus, and its controls are read back over
// the accessibility bus (AT-SPI), where a reader looks for them.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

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
const QString ComponentIface = QStringLiteral("org.a11y.atspi.Component");

constexpr uint ScreenCoords = 0; // AT-SPI coordinate types
constexpr uint WindowCoords = 1;

const QString WindowCaption = QStringLiteral("十二小時報時制／二十四小時報時制");
const QColor LightGreen(128, 255, 128); // the pads' tiles

// The output of a tool run on the X display `display`.
QString tool(const QString &program, const QStringList &args, const QString &display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The display of X screen `screen` of the test's X server.
QString displayOf(int screen)
{
    QString display = qEnvironmentVariable("DISPLAY");
    const int dot = display.indexOf(QLatin1Char('.'), display.lastIndexOf(QLatin1Char(':')));
    if (dot >= 0)
        display.truncate(dot);
    return display + QLatin1Char('.') + QString::number(screen);
}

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
    void extentsAreWhereTheControlIsOnScreen_data();
    void extentsAreWhereTheControlIsOnScreen();

private:
    // Starts the program on X screen `screen` and waits for its controls on the bus.
    void start(QProcess &program, int screen, const QStringList &args);
    // The objects of the program with process id `pid`.
    QList<Node> readTree(qint64 pid);
    void read(QList<Node> &tree, const ObjectRef &ref, int parent);
    QVariant property(const ObjectRef &ref, const QString &name);
    // The first object in the tree that `match` accepts, or -1.
    static int find(const QList<Node> &tree, const std::function<bool(const Node &)> &match);
    bool doAction(const ObjectRef &ref);
    QDBusMessage callComponent(const ObjectRef &ref, const QString &method, const QList<QVariant> &args);
    QRect extents(const ObjectRef &ref, uint coords);
    // Starts the program at a scale, unless the last row started it already.
    void startScaled(int screen, const QStringList &args);

    QProcess m_program;
    QDBusConnection m_bus{QString()};
    QList<Node> m_tree;
    // The program at the scale of the current rows, and its window on the X screen.
    std::unique_ptr<QProcess> m_scaled;
    QString m_scaledRun;
    QRect m_scaledWindow;
    QTemporaryDir m_dir;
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

    start(m_program, 0, {});
    if (!QTest::currentTestFailed())
        m_tree = readTree(m_program.processId());
}

void AtSpiTest::start(QProcess &program, int screen, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", displayOf(screen));
    // As when a screen reader runs.
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.remove("QT_SCALE_FACTOR");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(qEnvironmentVariable("TIMERULER_BIN"), args);
    QVERIFY(program.waitForStarted());

    // Wait until the window's controls are on the bus.
    const auto exit = [](const Node &n) { return n.name == QStringLiteral("離開"); };
    QElapsedTimer t;
    t.start();
    while (find(readTree(program.processId()), exit) < 0 && t.elapsed() < 20000)
        QTest::qWait(200);
    QVERIFY2(find(readTree(program.processId()), exit) >= 0,
             "the window's controls did not appear on the accessibility bus");
}

void AtSpiTest::cleanupTestCase()
{
    for (QProcess *program : {&m_program, m_scaled.get()}) {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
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

QList<Node> AtSpiTest::readTree(qint64 pid)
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
        if (m_bus.interface()->servicePid(program.service).value() == pid)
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
    QStringList odd;
    for (const Node &n : std::as_const(m_tree)) {
        if (n.parent < 0)
            continue; // the program itself
        // Said by what it holds, for an object that has no name.
        QStringList holds;
        for (int c : n.children)
            if (!m_tree[c].name.isEmpty())
                holds << m_tree[c].name;
        const QString what = (n.name.isEmpty() ? QStringLiteral("(%1)").arg(holds.mid(0, 3).join(QLatin1Char(' ')))
                                               : n.name)
                             + QLatin1Char(' ') + n.role;
        if (n.role == QStringLiteral("filler"))
            odd << what + QStringLiteral(": a filler");
        else if (n.name == QStringLiteral("邊框線"))
            odd << what + QStringLiteral(": a named frame");
        // Unnamed objects are the frames and lines, which are not shown to the reader.
        else if (n.name.isEmpty() && n.has(StateShowing))
            odd << what + QStringLiteral(": unnamed and shown");
    }
    QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(", "))));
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
        tree = readTree(m_program.processId());
        pad = find(tree, [](const Node &n) {
            return n.description == QStringLiteral("12小時制答案板") && n.has(StateShowing);
        });
    } while (pad < 0 && t.elapsed() < 10000);
    QVERIFY2(pad >= 0, "the 12-hour pad did not open");
    // What the open pad covers is not shown to the reader, nor is the closed
    // pad on the other side with its tiles; the 24-hour text is.
    const auto showing = [&](const QString &name, const QString &role) {
        QStringList states;
        for (const Node &n : std::as_const(tree))
            if (n.name == name && n.role == role)
                states << (n.has(StateShowing) ? QStringLiteral("shown") : QStringLiteral("hidden"));
        states.sort();
        return states.join(QLatin1Char(','));
    };
    QCOMPARE(showing(QStringLiteral("上午12時0分"), QStringLiteral("label")), QStringLiteral("hidden"));
    QCOMPARE(showing(QStringLiteral("00:00"), QStringLiteral("label")), QStringLiteral("shown"));
    // The 12-hour pad's tile shows, the 24-hour pad's does not.
    QCOMPARE(showing(QStringLiteral("下午"), QStringLiteral("push button")), QStringLiteral("hidden,shown"));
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

QDBusMessage AtSpiTest::callComponent(const ObjectRef &ref, const QString &method, const QList<QVariant> &args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(ref.service, ref.path.path(), ComponentIface, method);
    call.setArguments(args);
    return m_bus.call(call);
}

QRect AtSpiTest::extents(const ObjectRef &ref, uint coords)
{
    const QDBusMessage reply = callComponent(ref, QStringLiteral("GetExtents"), {coords});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg.beginStructure();
    arg >> x >> y >> width >> height;
    arg.endStructure();
    return QRect(x, y, width, height);
}

void AtSpiTest::startScaled(int screen, const QStringList &args)
{
    const QString run = QString::number(screen) + QLatin1Char(' ') + args.join(QLatin1Char(' '));
    if (run == m_scaledRun && m_scaled && m_scaled->state() == QProcess::Running)
        return;
    m_scaledRun.clear();
    if (m_scaled && m_scaled->state() != QProcess::NotRunning) {
        m_scaled->kill();
        m_scaled->waitForFinished();
    }
    m_scaled = std::make_unique<QProcess>();
    start(*m_scaled, screen, args);
    if (QTest::currentTestFailed())
        return;

    // Where the X server has the window: with no window manager, where the
    // program put it.
    const QString display = displayOf(screen);
    const QString pid = QString::number(m_scaled->processId());
    QString id;
    QElapsedTimer t;
    t.start();
    while ((id = tool("xdotool", {"search", "--onlyvisible", "--pid", pid}, display).section('\n', 0, 0)).isEmpty()
           && t.elapsed() < 10000)
        QTest::qWait(100);
    QVERIFY2(!id.isEmpty(), "the window is not on the X screen");
    QHash<QString, int> geometry;
    for (const QString &line : tool("xdotool", {"getwindowgeometry", "--shell", id}, display).split('\n'))
        geometry.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    m_scaledWindow = QRect(geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]);
    m_scaledRun = run;
}

void AtSpiTest::extentsAreWhereTheControlIsOnScreen_data()
{
    QTest::addColumn<int>("screen"); // of the X server: 0 is 2600 x 1848, 1 is 1366 x 768
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name"); // empty: the one object of its role
    QTest::addColumn<QRect>("place"); // in the window's layout
    QTest::addColumn<bool>("onPad"); // of the 12-hour pad, which "only 24-hour" opens
    QTest::addColumn<QString>("hit"); // the role and name of what lies at the centre, when not the object itself
    QTest::addColumn<QColor>("fill"); // the colour filling it, where it has one

    struct Run
    {
        const char *tag;
        int screen;
        QStringList args;
        double factor;
    };
    const Run runs[] = {
        // The window fits itself to the classroom laptop's screen.
        {"0.853, fitted to 1366 x 768", 1, {}, 768.0 / 900},
        {"1", 0, {"--scale", "1"}, 1},
        {"2", 0, {"--scale", "2"}, 2},
    };
    for (const Run &r : runs) {
        const auto row = [&](const char *control) -> QTestData & {
            return QTest::addRow("%s/%s", r.tag, control) << r.screen << r.args << r.factor;
        };
        // The ruler's picture lies at the window's centre.
        row("window") << "frame" << WindowCaption << QRect(0, 0, 1280, 900) << false
                      << QStringLiteral("graphic 時間尺") << QColor();
        row("24-hour text") << "label" << "00:00" << QRect(881, 361, 313, 96) << false << QString() << QColor();
        row("exit button") << "push button" << "離開" << QRect(1112, 809, 141, 64) << false << QString() << QColor();
        row("scroll bar") << "scroll bar" << QString() << QRect(807, 163, 17, 677) << false << QString() << QColor();
        // The pad moves up when it opens.
        row("pad tile") << "push button" << "3" << QRect(170, 704, 25, 39) << true << QString() << LightGreen;
    }
}

// What a reader is told of a control's place over the bus is where the
// control is on the X screen, in the screen's pixels, at any scale: its place
// in the window's layout times the factor, from where the X server has the
// window. Asking what lies at its centre finds the control itself.
void AtSpiTest::extentsAreWhereTheControlIsOnScreen()
{
    QFETCH(int, screen);
    QFETCH(QStringList, args);
    QFETCH(double, factor);
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, onPad);
    QFETCH(QString, hit);
    QFETCH(QColor, fill);

    startScaled(screen, args);
    if (QTest::currentTestFailed())
        return;
    const QRect window = m_scaledWindow;
    QCOMPARE(window.size(), QSize(qRound(1280 * factor), qRound(900 * factor)));

    const qint64 pid = m_scaled->processId();
    QList<Node> tree = readTree(pid);
    const auto matches = [&](const Node &n) {
        return n.role == role && (name.isEmpty() || n.name == name) && n.has(StateShowing);
    };
    if (onPad && find(tree, matches) < 0) {
        QVERIFY(doAction(tree[find(tree, [](const Node &n) { return n.name == QStringLiteral("只顯示24小時制"); })].ref));
        QElapsedTimer t;
        t.start();
        while (find(tree = readTree(pid), matches) < 0 && t.elapsed() < 10000)
            QTest::qWait(100);
    }
    const int i = find(tree, matches);
    QVERIFY2(i >= 0, qPrintable(role + QLatin1Char(' ') + name));
    const ObjectRef ref = tree[i].ref;

    const auto scaled = [&](int v) { return qRound(v * factor); };
    const QRect expected(window.topLeft() + QPoint(scaled(place.left()), scaled(place.top())),
                         window.topLeft() + QPoint(scaled(place.left() + place.width()) - 1,
                                                   scaled(place.top() + place.height()) - 1));
    QCOMPARE(extents(ref, ScreenCoords), expected);
    QCOMPARE(extents(ref, WindowCoords), expected.translated(-window.topLeft()));
    const QList<QVariant> position = callComponent(ref, QStringLiteral("GetPosition"), {ScreenCoords}).arguments();
    QCOMPARE(position.size(), 2);
    QCOMPARE(QPoint(position[0].toInt(), position[1].toInt()), expected.topLeft());
    const QList<QVariant> size = callComponent(ref, QStringLiteral("GetSize"), {}).arguments();
    QCOMPARE(size.size(), 2);
    QCOMPARE(QSize(size[0].toInt(), size[1].toInt()), expected.size());

    const auto contains = [&](const QPoint &p) {
        const QList<QVariant> reply = callComponent(ref, QStringLiteral("Contains"), {p.x(), p.y(), ScreenCoords}).arguments();
        return !reply.isEmpty() && reply.first().toBool();
    };
    QVERIFY(contains(expected.center()));
    QVERIFY(contains(expected.bottomRight()));
    QVERIFY(!contains(expected.bottomRight() + QPoint(1, 0)));
    QVERIFY(!contains(expected.bottomRight() + QPoint(0, 1)));

    // Hit-testing from the program's root, as a reader's review by mouse does.
    const int root = find(tree, [](const Node &n) { return n.parent < 0; });
    QVERIFY(root >= 0);
    const QPoint centre = expected.center();
    const QDBusMessage reply = callComponent(tree[root].ref, QStringLiteral("GetAccessibleAtPoint"),
                                             {centre.x(), centre.y(), ScreenCoords});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    ObjectRef found;
    reply.arguments().first().value<QDBusArgument>() >> found;
    const int at = find(tree, [&](const Node &n) { return n.ref.path == found.path; });
    const auto said = [&](int n) { return tree[n].role + QLatin1Char(' ') + tree[n].name; };
    QCOMPARE(at >= 0 ? said(at) : found.path.path(), hit.isEmpty() ? said(i) : hit);

    // The control's own colour fills exactly its extents on the screen.
    if (fill.isValid()) {
        const QString shot = m_dir.filePath(QStringLiteral("screen.png"));
        QRect box;
        QElapsedTimer t;
        t.start();
        do {
            tool("import", {"-window", "root", shot}, displayOf(screen));
            const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
            const QRect around = expected.adjusted(-4, -4, 4, 4) & image.rect();
            box = QRect();
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    if (image.pixel(x, y) == fill.rgb())
                        box |= QRect(x, y, 1, 1);
        } while (box != expected && t.elapsed() < 5000);
        QCOMPARE(box, expected);
    }
}

QTEST_GUILESS_MAIN(AtSpiTest)
#include "tst_atspi.moc"
