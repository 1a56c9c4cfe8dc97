// The built program on a real X server whose screen is smaller than the
// window (1366 x 768, the commonest classroom laptop): the window shrinks to
// fit, stands whole on the screen, is set up, and its exit button, drawn
// whole, ends the program.
#include "framelines.h"
#include "xscreen.h"

#include <QTemporaryDir>

using namespace xscreen;

class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeWindowOnScreen();

private:
    QImage shot();
    QTemporaryDir m_dir;
};

QImage SmallScreenTest::shot()
{
    const QString path = m_dir.filePath(QStringLiteral("screen.png"));
    tool("import", {"-window", "root", path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

void SmallScreenTest::wholeWindowOnScreen()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run under xvfb-run)");
    const QString program = qEnvironmentVariable("TIMERULER_BIN");
    QVERIFY2(QFile::exists(program), "TIMERULER_BIN must name the built program");
    const QSize screen(1366, 768);
    QCOMPARE(tool("xdotool", {"getdisplaygeometry"}), QStringLiteral("1366 768"));

    QProcess timeruler;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("QT_SCALE_FACTOR");
    timeruler.setProcessEnvironment(env);
    timeruler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    timeruler.start(program, {});
    QVERIFY(timeruler.waitForStarted());
    auto cleanup = qScopeGuard([&] {
        if (timeruler.state() != QProcess::NotRunning) {
            timeruler.kill();
            timeruler.waitForFinished();
        }
    });

    QString id;
    QElapsedTimer t;
    t.start();
    while ((id = tool("xdotool", {"search", "--onlyvisible", "--class", "timeruler"})).isEmpty() && t.elapsed() < 15000)
        QTest::qWait(100);
    QVERIFY(!id.isEmpty());

    // 768 / 900 of the layout, centred across, at the top.
    const double f = 768.0 / 900;
    const QRect window = geometryOf(id);
    QCOMPARE(window, QRect(137, 0, 1092, 768));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(window));

    // Drawn whole: the frame lines on all four edges, and the lime frame
    // round the ruler.
    auto at = [&](double x, double y) { return window.topLeft() + QPoint(int(x * f), int(y * f)); };
    QImage s;
    t.restart();
    do {
        QTest::qWait(100);
        s = shot();
    } while (s.pixelColor(at(487, 500)) != Lime && t.elapsed() < 15000);
    QCOMPARE(s.pixelColor(at(487, 500)), Lime);
    QCOMPARE(s.pixelColor(at(640, 5)), DarkBlue);
    QCOMPARE(s.pixelColor(window.left(), window.top() + 400), DarkBlue);
    QCOMPARE(s.pixelColor(window.right(), window.top() + 400), DarkBlue);
    QCOMPARE(s.pixelColor(window.left() + 546, window.bottom()), DarkBlue);
    // The scroll banner in its place, until its time is up, and its yellow
    // nowhere else.
    const QColor banner = s.pixelColor(at(345, 615));
    QVERIFY2(banner == Yellow || banner == White, qPrintable(banner.name()));
    QCOMPARE(s.pixelColor(at(400, 700)), White);

    // 離開, at the bottom right, with its frame whole, closes the program.
    const QRect exitButton(at(1112, 809), at(1112 + 141, 809 + 64) - QPoint(1, 1));
    QString why;
    QVERIFY2(framelines::whole(s, exitButton, &why), qPrintable(why));
    clickAt(exitButton.center().x(), exitButton.center().y());
    QVERIFY(timeruler.waitForFinished(10000));
    QCOMPARE(timeruler.exitStatus(), QProcess::NormalExit);
    QCOMPARE(timeruler.exitCode(), 0);
}

QTEST_GUILESS_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
