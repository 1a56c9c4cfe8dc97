// Fitting the window to the screen: the factor for each screen and option,
// the command line, the choice of window-system platform, and the window's
// size and place on screens of many sizes (each in a process of its own, as
// Qt reads the screen once per process).
#include "options.h"
#include "platform.h"
#include "scaling.h"
#include "startup.h"
#include "mainwindow.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <cstdio>

using options::Scale;

// Each test slot runs once per row of the table its _data twin builds, and QFETCH picks the row's
// columns up by name. The first three tests call scaling, options and platform functions directly,
// so they need no particular screen. The placement test writes a screen description, starts this
// same executable again with FIT_CHILD set, and reads five numbers back from its standard output.
// main() looks at that variable first and either runs the tests or plays the child. The last test
// starts the separately built program and reads its standard error.
class FitTest : public QObject
{
    Q_OBJECT

private slots:
    void factor_data();
    void factor();
    void commandLine_data();
    void commandLine();
    void platformChoice_data();
    void platformChoice();
    void placement_data();
    void placement();
    void badCommandLine_data();
    void badCommandLine();

private:
    // Holds the screen descriptions written by placement(), one file per screen size. Rows for the
    // same screen write the same contents to the same file again. The directory goes when the test
    // object does, so a child must have finished by then.
    QTemporaryDir m_dir;
};

// Lets a Scale travel in a QVariant, which is how the test tables store their columns and QFETCH
// gets them back.
Q_DECLARE_METATYPE(Scale)

void FitTest::factor_data()
{
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<Scale>("scale");
    QTest::addColumn<double>("factor");
    // A default Scale stands for no option given. The rows imply a window of 1280 by 900 at factor
    // 1: without an option the factor is the smaller of width/1280 and height/900 but at most 1,
    // "fit" drops that limit, and a fixed number ignores the screen.
    const Scale none, fit{Scale::Mode::Fit, 1}, fixed{Scale::Mode::Fixed, 1.5};
    QTest::newRow("1366x768") << QSizeF(1366, 768) << none << 768.0 / 900;
    // Here the width decides: 1024/1280 is 0.8, while 768/900 is about 0.853, and the smaller one
    // must win for both sides to fit.
    QTest::newRow("1024x768") << QSizeF(1024, 768) << none << 0.8;
    QTest::newRow("1280x800") << QSizeF(1280, 800) << none << 800.0 / 900;
    QTest::newRow("1279x900: one pixel narrow") << QSizeF(1279, 900) << none << 1279.0 / 1280;
    QTest::newRow("1280x900: fits") << QSizeF(1280, 900) << none << 1.0;
    QTest::newRow("1920x1080: stays 1") << QSizeF(1920, 1080) << none << 1.0;
    QTest::newRow("1920x1080 under a panel") << QSizeF(1920, 1040) << none << 1.0;
    QTest::newRow("1366x728 under a panel") << QSizeF(1366, 728) << none << 728.0 / 900;
    QTest::newRow("fit 1920x1080") << QSizeF(1920, 1080) << fit << 1.2;
    QTest::newRow("fit 3840x2160") << QSizeF(3840, 2160) << fit << 2.4;
    QTest::newRow("fit 2560x1080: height bounds") << QSizeF(2560, 1080) << fit << 1.2;
    QTest::newRow("fit 1280x1600: width bounds") << QSizeF(1280, 1600) << fit << 1.0;
    QTest::newRow("fit 1024x768") << QSizeF(1024, 768) << fit << 0.8;
    QTest::newRow("1.5 on a small screen") << QSizeF(1024, 768) << fixed << 1.5;
    QTest::newRow("1.5 on a large screen") << QSizeF(3840, 2160) << fixed << 1.5;
    // An empty size must give 1, not 0, which would leave a window of no size.
    QTest::newRow("no screen size") << QSizeF(0, 0) << fit << 1.0;
}

void FitTest::factor()
{
    QFETCH(QSizeF, available);
    QFETCH(Scale, scale);
    QFETCH(double, factor);
    // QCOMPARE compares doubles with a small relative tolerance, so a quotient need not match to
    // the last bit.
    QCOMPARE(scaling::factorFor(scale, available), factor);
}

void FitTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Scale>("scale");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<bool>("error");
    // In the rows that expect an error this is only a filler, since commandLine() stops before
    // comparing the scale.
    const Scale none;
    QTest::newRow("none") << QStringList{} << none << false << false << false;
    QTest::newRow("fit") << QStringList{"--scale", "fit"} << Scale{Scale::Mode::Fit, 1} << false << false << false;
    QTest::newRow("1.5") << QStringList{"--scale", "1.5"} << Scale{Scale::Mode::Fixed, 1.5} << false << false << false;
    QTest::newRow("=0.5, the least") << QStringList{"--scale=0.5"} << Scale{Scale::Mode::Fixed, 0.5} << false << false << false;
    QTest::newRow("4, the most") << QStringList{"--scale", "4"} << Scale{Scale::Mode::Fixed, 4} << false << false << false;
    // This row and the next lie just outside the accepted range, whose ends 0.5 and 4 are
    // themselves valid.
    QTest::newRow("4.01") << QStringList{"--scale", "4.01"} << none << false << false << true;
    QTest::newRow("0.49") << QStringList{"--scale", "0.49"} << none << false << false << true;
    // Every ordering comparison with NaN is false, so a check that only asks "below 0.5 or above
    // 4" would let it through.
    QTest::newRow("nan") << QStringList{"--scale", "nan"} << none << false << false << true;
    QTest::newRow("FIT") << QStringList{"--scale", "FIT"} << none << false << false << true;
    QTest::newRow("a stray argument") << QStringList{"lesson"} << none << false << false << true;
    QTest::newRow("--help") << QStringList{"--help"} << none << true << false << false;
    QTest::newRow("-h") << QStringList{"-h"} << none << true << false << false;
    QTest::newRow("--version") << QStringList{"--version"} << none << false << true << false;
}

void FitTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(Scale, scale);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(bool, error);
    // The program's name goes first, as in argv, so the arguments under test start at the second
    // place.
    const options::CommandLine line = options::parse(QStringList{"timeruler"} + arguments);
    // The error is a message, and an empty one means that the line was accepted.
    QCOMPARE(line.error.isEmpty(), !error);
    if (error)
        return;
    QCOMPARE(line.scale, scale);
    QCOMPARE(line.help, help);
    QCOMPARE(line.version, version);
}

void FitTest::platformChoice_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("choice");
    // An empty choice means that no platform is named. That is expected when the user has set one
    // already, or when nothing points to Wayland.
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("x11") << QByteArray();
    // Either a Wayland socket or a session type of "wayland" counts as Wayland. If there is an X
    // display as well the choice is xcb, otherwise it is wayland.
    QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArray("xcb");
    QTest::newRow("Wayland socket, no session type") << QByteArray() << QByteArray("wayland-1") << QByteArray(":1") << QByteArray() << QByteArray("xcb");
    QTest::newRow("Wayland session, default socket") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("wayland") << QByteArray("xcb");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("Wayland session only") << QByteArray() << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("user's wayland wins") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArray();
    QTest::newRow("user's offscreen wins") << QByteArray("offscreen") << QByteArray() << QByteArray(":0") << QByteArray("x11") << QByteArray();
    QTest::newRow("user's xcb on Wayland only") << QByteArray("xcb") << QByteArray("wayland-0") << QByteArray() << QByteArray("wayland") << QByteArray();
    QTest::newRow("console") << QByteArray() << QByteArray() << QByteArray() << QByteArray("tty") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void FitTest::platformChoice()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, choice);
    // All four values have the same type, so the compiler would not notice two of them swapped;
    // keep the order of the braces in step with the struct.
    QCOMPARE(platform::choose({qpa, wayland, display, session}), choice);
}

void FitTest::placement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("window"); // in the screen's own pixels

    const QStringList none, fit{"--scale", "fit"}, fixed{"--scale", "1.5"};
    struct Row { QSize screen; QStringList args; double factor; QRect window; };
    // The size is 1280 by 900 times the factor, rounded, and centred on the screen. For 1366x768
    // the factor 768/900 gives 1092 by 768, and x is (1366 - 1092) / 2 = 137. A side longer than
    // the screen starts at 0 instead of a negative place: 1350 on a height of 1080 gives y = 0,
    // not -135.
    const Row rows[] = {
        {{1024, 768}, none, 0.8, {0, 24, 1024, 720}},
        {{1024, 768}, fit, 0.8, {0, 24, 1024, 720}},
        {{1024, 768}, fixed, 1.5, {0, 0, 1920, 1350}},
        {{1280, 720}, none, 0.8, {128, 0, 1024, 720}},
        {{1280, 720}, fit, 0.8, {128, 0, 1024, 720}},
        {{1280, 720}, fixed, 1.5, {0, 0, 1920, 1350}},
        {{1280, 800}, none, 800.0 / 900, {71, 0, 1138, 800}},
        {{1280, 800}, fit, 800.0 / 900, {71, 0, 1138, 800}},
        {{1280, 800}, fixed, 1.5, {0, 0, 1920, 1350}},
        {{1366, 768}, none, 768.0 / 900, {137, 0, 1092, 768}},
        {{1366, 768}, fit, 768.0 / 900, {137, 0, 1092, 768}},
        {{1366, 768}, fixed, 1.5, {0, 0, 1920, 1350}},
        {{1280, 900}, none, 1, {0, 0, 1280, 900}},
        {{1280, 900}, fit, 1, {0, 0, 1280, 900}},
        {{1280, 900}, fixed, 1.5, {0, 0, 1920, 1350}},
        {{1920, 1080}, none, 1, {320, 90, 1280, 900}},
        {{1920, 1080}, fit, 1.2, {192, 0, 1536, 1080}},
        {{1920, 1080}, fixed, 1.5, {0, 0, 1920, 1350}},
        {{3840, 2160}, none, 1, {1280, 630, 1280, 900}},
        {{3840, 2160}, fit, 2.4, {384, 0, 3072, 2160}},
        {{3840, 2160}, fixed, 1.5, {960, 405, 1920, 1350}},
    };
    for (const Row &r : rows)
        QTest::addRow("%dx%d %s", r.screen.width(), r.screen.height(),
                      r.args.isEmpty() ? "no option" : qPrintable(r.args.join(' ')))
            << r.screen << r.args << r.factor << r.window;
}

// The program's own start-up path in a child process on an offscreen screen
// of the given size; the child prints the factor and the window's place.
void FitTest::placement()
{
    QFETCH(QSize, screen);
    QFETCH(QStringList, arguments);
    QFETCH(double, factor);
    QFETCH(QRect, window);

    QVERIFY(m_dir.isValid());
    const QString config = m_dir.filePath(QStringLiteral("screen-%1x%2.json").arg(screen.width()).arg(screen.height()));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Equal logical and base DPI and a pixel ratio of 1 keep the screen itself from adding any
    // scaling, so the measured factor is the program's own.
    const QJsonObject theScreen{{"name", "classroom"}, {"x", 0}, {"y", 0},
                                {"width", screen.width()}, {"height", screen.height()},
                                {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}};
    // Without frame margins the window's rectangle can be compared with the table directly, with
    // no allowance for a title bar or border.
    file.write(QJsonDocument(QJsonObject{{"synchronousWindowSystemEvents", true},
                                         {"windowFrameMargins", false},
                                         {"screens", QJsonArray{theScreen}}}).toJson());
    // Closing flushes the file, which has to be complete on disk before the child reads it.
    file.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    // Scaling variables inherited from the tester's own desktop would change the child's result.
    env.remove("QT_SCALE_FACTOR");
    env.remove("QT_ENABLE_HIGHDPI_SCALING");
    // Without this the child would enter the test branch of main() instead of showing the window.
    env.insert("FIT_CHILD", "1");
    child.setProcessEnvironment(env);
    // Warnings go straight to the test's own log, which leaves standard output to the five numbers
    // alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split(' ');
    // Checked before the fields are indexed, so that a child that printed nothing fails here
    // instead of reading past the list's end.
    QCOMPARE(out.size(), 5);
    QCOMPARE(out[0].toDouble(), factor);
    const QRect placed(out[1].toInt(), out[2].toInt(), out[3].toInt(), out[4].toInt());
    QCOMPARE(placed, window);
}

void FitTest::badCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("--scale abc") << QStringList{"--scale", "abc"} << "'abc'";
    QTest::newRow("--scale 0") << QStringList{"--scale", "0"} << "'0'";
    // The value begins with a dash, yet the message must name it as the bad value.
    QTest::newRow("--scale -2") << QStringList{"--scale", "-2"} << "'-2'";
    QTest::newRow("--scale alone") << QStringList{"--scale"} << "--scale";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << "fullscreen";
    QTest::newRow("--worksheet with an empty name") << QStringList{"--worksheet", ""} << "needs a file name";
    QTest::newRow("--worksheet= with an empty name") << QStringList{"--worksheet="} << "needs a file name";
}

// The built program, as users start it: one line that names the fault, then
// the usage, on standard error; status 2; no window, and not even a
// connection to the display (it ends before the application starts).
void FitTest::badCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString program = qEnvironmentVariable("TIMERULER_BIN");
    // An unset variable gives an empty path, which does not exist, so a missing setting fails here
    // with a clear message.
    QVERIFY2(QFile::exists(program), "TIMERULER_BIN must name the built program");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt aborts when an application object is created on an unknown platform, so the normal exit
    // checked below also shows that none was created.
    env.insert("QT_QPA_PLATFORM", "no-such-platform"); // a window would need one
    // A bare system's locale: Qt's warning about it must not come first.
    env.insert("LC_ALL", "C");
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    QVERIFY(p.waitForFinished(10000));
    // Checked apart from the status, because an exit code means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    const QStringList err = QString::fromUtf8(p.readAllStandardError()).split('\n');
    // Guards the indexing of err[0] and err[2] below. A final line break adds one empty item to
    // the split list.
    QVERIFY(err.size() > 3);
    QVERIFY2(err[0].startsWith("timeruler: ") && err[0].contains(message), qPrintable(err[0]));
    QVERIFY2(err[2].startsWith("Usage: "), qPrintable(err[2]));
    QVERIFY(err.join('\n').contains("--scale <F|fit>"));
}

// The child of placement(): the program's start-up up to the shown window.
static int placeWindow(int argc, char *argv[])
{
    // Qt reads its scaling settings while the application object is built, so Startup has to come
    // before it. The reverse order of destruction also matters: the window goes first, then the
    // application.
    Startup startup(options::fromCommandLine(argc, argv).scale);
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> form = startup.showWindow();
    // The platform window reports the screen's own pixels, while QWindow::geometry() would have
    // the scale factor divided out. The handle exists only once the window has been created, hence
    // after showWindow().
    const QRect native = form->windowHandle()->handle()->geometry();
    // Seventeen significant digits carry a double through text unchanged. The single spaces are
    // what placement() splits on.
    std::printf("%.17g %d %d %d %d", startup.factor(), native.x(), native.y(), native.width(), native.height());
    return 0;
}

int main(int argc, char *argv[])
{
    // This comes before any QApplication, since the child must build its own after Startup and a
    // process can have only one at a time.
    if (qEnvironmentVariableIsSet("FIT_CHILD"))
        return placeWindow(argc, argv);
    QApplication app(argc, argv);
    FitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"
