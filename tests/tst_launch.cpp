// The program as users start it, watched from outside on an X server with no
// window manager: the screen is polled every few milliseconds from launch
// until the window has stood still for a second, several launches in a row,
// and no picture may show the layout's placeholders.
#include "startupframes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>

class LaunchTest : public QObject
{
    Q_OBJECT

private slots:
    void noPlaceholderFrameFromLaunch();
};

void LaunchTest::noPlaceholderFrameFromLaunch()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    const QString program = qEnvironmentVariable("TIMERULER_BIN");
    QVERIFY2(QFile::exists(program), "TIMERULER_BIN must name the built program");
    const int launches = qEnvironmentVariableIntValue("LAUNCHES") > 0 ? qEnvironmentVariableIntValue("LAUNCHES") : 5;
    QScreen *screen = QGuiApplication::primaryScreen();
    // The band of the window that holds the texts, the arrow and the panels'
    // tops, put in place on a picture of the whole window: small enough to
    // take every few milliseconds.
    const QRect band(40, 340, 1210, 200);
    auto grab = [screen, band] {
        QImage window(1280, 900, QImage::Format_RGB32);
        window.fill(Qt::black);
        QPainter(&window).drawPixmap(band.topLeft(), screen->grabWindow(0, band.x(), band.y(), band.width(), band.height()));
        return window;
    };

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("QT_SCALE_FACTOR");

    int clean = 0;
    QImage previous; // the last launch's window, as it was last seen
    for (int launch = 1; launch <= launches; ++launch) {
        // The X server takes the last launch's window off the screen a
        // moment after its process has gone: until then the screen would
        // already look like the new window.
        QElapsedTimer gone;
        gone.start();
        QImage empty = grab();
        while (!previous.isNull() && empty == previous && gone.elapsed() < 5000) {
            QTest::qWait(10);
            empty = grab();
        }
        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        app.start(program, {});
        QVERIFY(app.waitForStarted());

        // Every different picture of the screen, with when it was seen.
        QList<std::pair<qint64, QImage>> frames;
        int polls = 0;
        qint64 stillSince = -1;
        while (clock.elapsed() < 15000) {
            QImage now = grab();
            ++polls;
            const QImage &last = frames.isEmpty() ? empty : frames.last().second;
            if (now != last) {
                frames.append({clock.elapsed(), now});
                stillSince = clock.elapsed();
            } else if (!frames.isEmpty() && clock.elapsed() - stillSince > 1000) {
                break;
            }
        }
        app.kill();
        app.waitForFinished();
        QVERIFY2(!frames.isEmpty(), "the window never showed");

        const QImage prepared = frames.last().second;
        previous = prepared;
        QStringList faults;
        qint64 firstPainted = -1;
        for (const auto &[at, frame] : std::as_const(frames)) {
            const QStringList shown = startupframes::placeholdersIn(frame, prepared);
            if (!shown.isEmpty())
                faults << QStringLiteral("%1 ms: %2").arg(at).arg(shown.join(QStringLiteral(", ")));
            if (firstPainted < 0 && startupframes::differingPixels(frame, prepared, frame.rect()) == 0)
                firstPainted = at;
        }
        qInfo("launch %d: %lld frames, first the prepared window at %lld ms after launch, "
              "first change at %lld ms, %.1f ms a poll%s%s",
              launch, qlonglong(frames.size()), firstPainted, frames.first().first,
              double(clock.elapsed()) / polls, faults.isEmpty() ? "" : "; placeholders at ",
              qPrintable(faults.join(QStringLiteral("; "))));
        if (faults.isEmpty())
            ++clean;
    }
    QCOMPARE(clean, launches);
}

QTEST_MAIN(LaunchTest)
#include "tst_launch.moc"
