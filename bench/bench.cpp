// Measures timeruler against the floor, a bare frameless 1280 x 900 Qt
// window, and against that window with two time texts in plain labels, in
// one run: start-up to the first frame after activation, its CPU time and
// peak memory (separate processes, medians), and in process the cost of a
// scroll step, a tile click and a whole question cycle, each with its repaint.
//
//   timeruler_bench [--runs N]
//   timeruler_bench --scroll-only    (one pass of the scroll steps, split by part,
//                                     for profilers such as callgrind)
#include "answerpad.h"
#include "startup.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <sys/resource.h>

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

long peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Child process: start the window (the program's, the two labels' or the
// floor) and wait until it is active and its first frame is on screen,
// whichever comes last; report and leave.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, qint64 startNs) : m_window(window), m_start(startNs)
    {
        // On the application, so that the probe hears of each frame before
        // any of the window's own filters and the work they start after it.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || watched != m_window)
            return false;
        if (event->type() == QEvent::Paint)
            m_painted = true;
        // The frame is flushed, and the activation known to the widget, once
        // the event returns to the loop.
        if (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, qApp, [this] { reportIfShown(); });
        return false;
    }

private:
    void reportIfShown()
    {
        if (m_done || !m_painted || !m_window->isActiveWindow())
            return;
        m_done = true;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                             + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        std::printf("startup_ms=%.3f cpu_ms=%.3f peak_kb=%ld\n", (nowNs() - m_start) / 1e6, cpuMs,
                    peakRssKb());
        std::fflush(stdout);
        // Nothing after the frame counts; leaving at once also keeps the
        // window's tear-down out of profiles of the child.
        std::_Exit(0);
    }

    QWidget *m_window;
    qint64 m_start;
    bool m_painted = false;
    bool m_done = false;
};

enum class Window { App, Labels, Floor };
const char *const WindowNames[] = {"app", "labels", "floor"};

std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setFixedSize(1280, 900);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, Qt::white);
    window->setPalette(p);
    window->setAutoFillBackground(true);
    return window;
}

// The floor for a window that shows this program's text: the bare window
// with a Chinese time text in the Kai face and a 24-hour time in the sans
// face, each in a plain label.
void addTimeLabels(QWidget *window)
{
    const auto label = [window](const QString &text, const QString &family, QPoint at) {
        auto *l = new QLabel(text, window);
        QFont f(family);
        f.setPixelSize(85);
        l->setFont(f);
        l->move(at);
    };
    label(QStringLiteral("上午12時0分"), QStringLiteral("AR PL UKai TW"), {42, 361});
    label(QStringLiteral("00:00"), QStringLiteral("Liberation Sans"), {881, 361});
}

int runChild(const QString &which, qint64 startNs, int argc, char **argv)
{
    // The program starts as its entry starts it.
    std::optional<Startup> startup;
    if (which == QLatin1String("app"))
        startup.emplace(options::Scale{});
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (startup) {
        window = startup->showWindow(); // the first frame comes from the event loop
    } else {
        window = bareWindow();
        if (which == QLatin1String("labels"))
            addTimeLabels(window.get());
        window->show();
        window->activateWindow();
    }
    FirstFrame probe(window.get(), startNs);
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(2); });
    return app.exec();
}

struct StartupResult
{
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
};

// Start-ups of the three windows taken in turn, so that all meet the same
// load on the machine, each round starting with the next window so that
// none always follows the same one. Each round's ratios to its floor go to
// `rounds` (timeruler, two labels): back to back, they share the round's load.
void runStartups(const QString &self, const QProcessEnvironment &env, int runs, StartupResult (&results)[3],
                 std::vector<double> (&rounds)[2])
{
    for (int i = 0; i < runs; ++i) {
        double round[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const Window w = Window((i + k) % 3);
            StartupResult &target = results[int(w)];
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::SeparateChannels);
            const QString which = QString::fromLatin1(WindowNames[int(w)]);
            const qint64 start = nowNs();
            child.start(self, {QStringLiteral("--child"), which, QString::number(start)});
            if (!child.waitForFinished(15000) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s run failed\n", qPrintable(which));
                continue;
            }
            const QString out = QString::fromUtf8(child.readAllStandardOutput());
            const QStringList fields = out.trimmed().split(' ');
            for (const QString &f : fields) {
                if (f.startsWith(QLatin1String("startup_ms="))) {
                    target.ms.push_back(f.mid(11).toDouble());
                    round[int(w)] = target.ms.back();
                }
                if (f.startsWith(QLatin1String("cpu_ms=")))
                    target.cpuMs.push_back(f.mid(7).toDouble());
                if (f.startsWith(QLatin1String("peak_kb=")))
                    target.peakMiB.push_back(f.mid(8).toDouble() / 1024.0);
            }
        }
        if (round[0] > 0 && round[1] > 0 && round[2] > 0) {
            rounds[0].push_back(round[0] / round[2]);
            rounds[1].push_back(round[1] / round[2]);
        }
    }
}

// The middle half of the samples: their run-to-run spread.
QString quartiles(std::vector<double> v, int decimals = 1)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return QStringLiteral("%1-%2").arg(v[v.size() / 4], 0, 'f', decimals).arg(v[(3 * v.size()) / 4], 0, 'f', decimals);
}

// Delivers the repaints the last change asked for, as the event loop would.
void flushRepaint(QWidget *window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

double scrollStepMs(MainWindow &form, int rounds)
{
    std::vector<double> perRound;
    for (int r = 0; r < rounds; ++r) {
        form.ui.rulerScrollBar->setValue(0);
        flushRepaint(&form);
        QElapsedTimer t;
        t.start();
        for (int p = 1; p <= 1440; ++p) {
            form.ui.rulerScrollBar->setValue(p);
            flushRepaint(&form);
        }
        form.ui.rulerScrollBar->setValue(0);
        flushRepaint(&form);
        perRound.push_back(t.nsecsElapsed() / 1e6 / 1441.0);
    }
    return median(perRound);
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

double tileClickMs(MainWindow &form, int clicks)
{
    QTest::mouseClick(form.ui.showOnly12, Qt::LeftButton, {}, QPoint(5, 10));
    flushRepaint(&form);
    QAbstractButton *tile = form.ui.pad24->tile(exercise::Tile::Digit5);
    std::vector<double> samples;
    for (int i = 0; i < clicks; ++i) {
        if (i % 20 == 0) {
            form.ui.pad24->tile(exercise::Tile::Delete)->click();
            flushRepaint(&form);
        }
        QElapsedTimer t;
        t.start();
        click(tile);
        flushRepaint(&form);
        samples.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(samples);
}

double questionCycleMs(MainWindow &form, int cycles)
{
    using exercise::Tile;
    // A cancel brings the question button into view; each cycle's closing
    // pad brings it back.
    if (form.ui.pad24->isVisible())
        click(form.ui.cancel24);
    if (form.ui.pad12->isVisible())
        click(form.ui.cancel12);
    std::vector<double> samples;
    for (int i = 0; i < cycles; ++i) {
        flushRepaint(&form);
        if (!form.ui.askButton->isVisible()) {
            std::fprintf(stderr, "the question button is out of view\n");
            break;
        }
        QElapsedTimer t;
        t.start();
        click(form.ui.askButton);
        flushRepaint(&form);
        const bool ask24 = form.ui.pad24->isVisible();
        AnswerPad *pad = ask24 ? form.ui.pad24 : form.ui.pad12;
        for (const Tile tile : {Tile::Digit1, Tile::Digit2, Tile::Colon, Tile::Digit3, Tile::Digit0}) {
            click(pad->tile(tile));
            flushRepaint(&form);
        }
        click(ask24 ? form.ui.submit24 : form.ui.submit12);
        flushRepaint(&form);
        QTimer *timer = ask24 ? form.timer(lesson::Timer::Close24) : form.timer(lesson::Timer::Close12);
        QMetaObject::invokeMethod(timer, "timeout");
        if (form.timer(lesson::Timer::Hint)->isActive())
            QMetaObject::invokeMethod(form.timer(lesson::Timer::Hint), "timeout");
        flushRepaint(&form);
        samples.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(samples);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toLongLong(), argc, argv);

    int runs = 15;
    bool scrollOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs" && i + 1 < argc)
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--scroll-only")
            scrollOnly = true;
    }
    if (scrollOnly) {
        Startup startup(options::Scale{});
        QApplication qapp(argc, argv);
        const std::unique_ptr<MainWindow> window = startup.showWindow();
        MainWindow &form = *window;
        if (!QTest::qWaitForWindowActive(&form))
            std::fprintf(stderr, "the window did not become active\n");
        std::printf("scroll step: %.3f ms\n", scrollStepMs(form, 1));
        // Where a step's time goes: the handlers alone, then each part's repaint.
        QElapsedTimer t;
        t.start();
        for (int p = 1; p <= 1440; ++p)
            form.ui.rulerScrollBar->setValue(p);
        std::printf("handlers only: %.3f ms\n", t.nsecsElapsed() / 1e6 / 1440);
        for (QWidget *w : std::initializer_list<QWidget *>{form.ui.time12, form.ui.time24, form.ui.rulerScrollBar, form.ui.rulerPanel}) {
            t.restart();
            for (int i = 0; i < 500; ++i)
                w->repaint();
            std::printf("repaint %s: %.3f ms\n", qPrintable(w->objectName()), t.nsecsElapsed() / 1e6 / 500);
        }
        return 0;
    }

    // Connected to the display before the windows start, and for as long as
    // they do: an X server resets when its last client leaves (Xvfb as
    // xvfb-run starts it does), and every window would then start against a
    // freshly reset server, slowed by the reset (the keymap compiled anew)
    // and by the server's first full-window frames after it, as on no desktop.
    // The window measured in this process starts as the program's does; the
    // children start from the environment the benchmark was given.
    const QProcessEnvironment given = QProcessEnvironment::systemEnvironment();
    Startup startup(options::Scale{});
    QApplication qapp(argc, argv);
    StartupResult results[3];
    std::vector<double> rounds[2];
    runStartups(QString::fromLocal8Bit(argv[0]), given, runs, results, rounds);
    const StartupResult &app = results[int(Window::App)], &labels = results[int(Window::Labels)],
                        &floor = results[int(Window::Floor)];

    const std::unique_ptr<MainWindow> window = startup.showWindow();
    MainWindow &form = *window;
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "the window did not become active\n");
    QTest::qWait(50);
    const double scroll = scrollStepMs(form, 5);
    const double tile = tileClickMs(form, 400);
    const double cycle = questionCycleMs(form, 100);

    const double appStart = median(app.ms), floorStart = median(floor.ms), labelsStart = median(labels.ms);
    const double appCpu = median(app.cpuMs), floorCpu = median(floor.cpuMs), labelsCpu = median(labels.cpuMs);
    const double appPeak = median(app.peakMiB), floorPeak = median(floor.peakMiB);
    std::printf("\ntimeruler benchmark (%d start-ups each, platform %s)\n\n", runs,
                qPrintable(QGuiApplication::platformName()));
    std::printf("start-up to first frame after activation, median (middle half), ms:\n"
                "  timeruler %.1f (%s), two labels %.1f (%s), floor %.1f (%s)\n"
                "  CPU time of the process to that frame: timeruler %.1f (%s), two labels %.1f (%s), floor %.1f (%s)\n"
                "  two labels / floor: %.2f x (CPU %.2f x)\n"
                "  ratio to the floor within each round, median (middle half): timeruler %.2f x (%s),"
                " two labels %.2f x (%s)\n\n",
                appStart, qPrintable(quartiles(app.ms)), labelsStart, qPrintable(quartiles(labels.ms)),
                floorStart, qPrintable(quartiles(floor.ms)), appCpu, qPrintable(quartiles(app.cpuMs)),
                labelsCpu, qPrintable(quartiles(labels.cpuMs)), floorCpu, qPrintable(quartiles(floor.cpuMs)),
                labelsStart / floorStart, labelsCpu / floorCpu, median(rounds[0]),
                qPrintable(quartiles(rounds[0], 2)), median(rounds[1]), qPrintable(quartiles(rounds[1], 2)));
    std::printf("| measure | timeruler | floor | ratio / margin | goal | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    std::printf("| start-up to first frame after activation (median) | %.1f ms | %.1f ms | %.2f x | <= 1.5 x | %s |\n",
                appStart, floorStart, appStart / floorStart, appStart <= 1.5 * floorStart ? "yes" : "no");
    std::printf("| CPU time to that frame (median) | %.1f ms | %.1f ms | %.2f x | | |\n",
                appCpu, floorCpu, appCpu / floorCpu);
    std::printf("| peak resident memory (median) | %.1f MiB | %.1f MiB | +%.1f MiB | <= +20 MiB | %s |\n",
                appPeak, floorPeak, appPeak - floorPeak, appPeak - floorPeak <= 20 ? "yes" : "no");
    std::printf("| scroll step with its repaint (all 1441 positions) | %.3f ms | | | < 1 ms | %s |\n",
                scroll, scroll < 1 ? "yes" : "no");
    std::printf("| tile click with its repaint | %.3f ms | | | | |\n", tile);
    std::printf("| question cycle: question, 5 tiles, submit, timer | %.3f ms | | | | |\n", cycle);
    return 0;
}
