// Pictures of the window in a fixed series of states, one PNG each, to lay a
// changed window beside the window before the change:
//
//   framestates OUTDIR                 the states, as NN-name.png in OUTDIR
//   framestates --compare DIR1 DIR2    for each picture: identical, or how
//                                      many pixels differ (status 1 if any do)
//
// The window starts as the program starts it, and is then driven only as a
// user drives it: clicks on whatever lies under a point of the window, keys
// to the window (which hands them to its focused control), wheel turns and
// Tab. The points are the middles of the controls as the window's form places
// them, so the drive holds whatever the window's code calls its controls.
// Questions come from fixed seeds, and where a state needs one of the
// window's timers to have run the drive waits for it in real time (about 13
// seconds in all), so two runs give the same pictures byte for byte.
//
// Without QT_QPA_PLATFORM it runs on Qt's offscreen platform with the tests'
// screen (1280 x 900 at 96 DPI), as the test suite does.
#include "options.h"
#include "question.h"
#include "startup.h"
#include "mainwindow.h"
#include "timetext.h"
#include "utf8locale.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// --- Places in the window, from the window's form -----------------------------
// Children's places are relative to their panel; these are the sums. Both
// answer panels stand at y 340.

constexpr QPoint ScrollBar{815, 501};       // the ruler's scroll bar
constexpr QPoint RulerHigh{528, 262};       // on the ruler's picture, left of the pointer box
constexpr QPoint RulerLow{528, 662};
constexpr QPoint RulerMiddle{528, 462};     // where the wheel turns
constexpr QPoint ChineseRadio{138, 244};    // 中文顯示
constexpr QPoint EnglishRadio{322, 244};    // 英文顯示
constexpr QPoint ShowBoth{92, 59};          // 同時顯示
constexpr QPoint ShowOnly12{275, 59};       // 只顯示12小時制
constexpr QPoint ShowOnly24{502, 59};       // 只顯示24小時制
constexpr QPoint RulerCheck{652, 868};      // 顯示時間尺
constexpr QPoint NextQuestion{983, 841};    // 出題

constexpr QPoint Pane12{40, 340};           // the 12-hour answer panel's top-left corner
constexpr QPoint Pane24{852, 340};          // the 24-hour one's
constexpr QPoint Pane12Bare = Pane12 + QPoint(60, 250); // on the panel, clear of its children
constexpr QPoint Pane24Bare = Pane24 + QPoint(60, 255);
constexpr QPoint Submit12 = Pane12 + QPoint(130 + 58, 186 + 19); // 提交答案
constexpr QPoint Cancel24 = Pane24 + QPoint(274 + 58, 194 + 19); // 取消
// Where a marked panel shows its tick or cross.
const QRect Result12{Pane12 + QPoint(336, 112), QSize(24, 53)};
const QRect Result24{Pane24 + QPoint(344, 120), QSize(24, 53)};

// The 12-hour pad's tiles: caption, and left, top, width in the panel (39 high).
struct Tile
{
    const char *caption;
    int left, top, width;
};
constexpr Tile Pad12Tiles[] = {
    {"上午", 20, 272, 64}, {"下午", 100, 272, 64}, {"時", 180, 272, 32}, {"分", 228, 272, 32},
    {"DEL", 328, 272, 56}, {"a.m.", 20, 319, 64}, {"p.m.", 100, 319, 65}, {":", 180, 319, 32},
    {"0", 20, 364, 25},    {"1", 56, 364, 25},    {"2", 93, 364, 25},    {"3", 130, 364, 25},
    {"4", 167, 364, 25},   {"5", 204, 364, 25},   {"6", 241, 364, 25},   {"7", 278, 364, 25},
    {"8", 315, 364, 25},   {"9", 352, 364, 25},
};

QPoint pad12Tile(const QString &caption)
{
    for (const Tile &t : Pad12Tiles)
        if (caption == QString::fromUtf8(t.caption))
            return Pane12 + QPoint(t.left + t.width / 2, t.top + 39 / 2);
    qFatal("no tile %s", qPrintable(caption));
}

// Timers of the window (intervals as the window sets them), with a margin.
constexpr int BannerMs = 5000;   // the start-up banner goes
constexpr int MarkedMs = 2500;   // a marked panel closes; a hint loses its words
constexpr int MarginMs = 300;

const QRgb LightYellow = qRgb(255, 255, 128);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);

int pixelsOf(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Drives the window and writes its pictures.
class Drive
{
public:
    Drive(QWidget *window, const QString &folder) : m_window(window), m_folder(folder) {}

    // Lets the window handle what is queued and paint it.
    void settle()
    {
        QCoreApplication::processEvents();
        QTest::qWait(5);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The window as it is on the screen, saved as the next picture.
    QImage shot(const QString &name)
    {
        settle();
        const QImage picture = m_window->screen()->grabWindow(m_window->winId()).toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        const QString file = QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(name);
        if (!picture.save(QDir(m_folder).filePath(file)))
            qFatal("cannot write %s", qPrintable(QDir(m_folder).filePath(file)));
        std::printf("%s\n", qPrintable(file));
        return picture;
    }

    // With FRAMESTATES_TRACE set, names what each click lands on.
    static void trace(QPoint at, const QWidget *target)
    {
        static const bool on = qEnvironmentVariableIsSet("FRAMESTATES_TRACE");
        if (on)
            std::fprintf(stderr, "  click (%d, %d): %s \"%s\" at %d,%d %dx%d\n", at.x(), at.y(),
                         target->metaObject()->className(), qPrintable(target->objectName()),
                         target->mapTo(target->window(), QPoint()).x(),
                         target->mapTo(target->window(), QPoint()).y(), target->width(), target->height());
    }

    QWidget *under(QPoint at) const
    {
        QWidget *child = m_window->childAt(at);
        return child ? child : m_window;
    }

    void click(QPoint at)
    {
        QWidget *target = under(at);
        trace(at, target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window, at));
        settle();
    }

    void key(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(m_window->windowHandle(), key);
        settle();
    }

    // Characters as typed on the keyboard: digits, ':', letters.
    void type(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(m_window->windowHandle(), *c);
        settle();
    }

    // Turns the wheel over a point, notch by notch, down for positive.
    void wheel(QPoint at, int notches)
    {
        for (int i = 0; i < std::abs(notches); ++i) {
            QWindowSystemInterface::handleWheelEvent(m_window->windowHandle(), QPointF(at),
                                                     QPointF(m_window->mapToGlobal(at)), QPoint(),
                                                     QPoint(0, notches > 0 ? -120 : 120));
            QWindowSystemInterface::flushWindowSystemEvents();
        }
        settle();
    }

    // Tab until the control under the point has the keyboard focus.
    void tabTo(QPoint at, const char *what)
    {
        QWidget *target = under(at);
        for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
        settle();
        if (QApplication::focusWidget() != target)
            warn(QStringLiteral("Tab never reached %1").arg(QLatin1String(what)));
    }

    // Lets real time pass, the window's timers running.
    void wait(int ms)
    {
        QTest::qWait(ms);
        settle();
    }

    void expect(bool ok, const QString &what)
    {
        if (!ok)
            warn(what);
    }

    void warn(const QString &what)
    {
        ++m_warnings;
        std::fprintf(stderr, "framestates: after picture %d: %s\n", m_count, qPrintable(what));
    }

    int warnings() const { return m_warnings; }

private:
    QWidget *m_window;
    QString m_folder;
    int m_count = 0;
    int m_warnings = 0;
};

// Questions are drawn the window's way from a fixed seed; the drive draws the
// same question beside it to know the panel and the answer.
exercise::Question ask(MainWindow *form, Drive &drive, unsigned seed)
{
    form->setRandomSource(std::make_unique<exercise::SeededRandom>(seed));
    exercise::SeededRandom same(seed);
    const exercise::Question question = exercise::drawQuestion(same, 1440);
    drive.click(NextQuestion);
    return question;
}

bool padOpen(const QImage &shot, bool ask24)
{
    const QPoint bare = ask24 ? Pane24Bare : Pane12Bare;
    return (shot.pixel(bare) & 0xFFFFFF) == (LightYellow & 0xFFFFFF);
}

int drive(MainWindow *form, const QString &folder, const QElapsedTimer &sinceShown)
{
    QWidget *window = form;
    Drive d(window, folder);

    // Start-up: the first frame, then the banner gone by its own timer.
    d.shot(QStringLiteral("start"));
    d.wait(int(std::max<qint64>(0, BannerMs + MarginMs - sinceShown.elapsed())));
    d.shot(QStringLiteral("banner-gone"));

    // The keyboard focus through the window from there.
    for (int i = 1; i <= 15; ++i) {
        d.key(Qt::Key_Tab);
        d.shot(QStringLiteral("tab-%1").arg(i, 2, 10, QLatin1Char('0')));
    }

    // The ruler, by the keys of its scroll bar, the wheel and presses on the
    // picture (at the bottom of the day: 14:50 and 21:30).
    const auto rulerTour = [&d](const QString &language) {
        d.tabTo(ScrollBar, "the scroll bar");
        d.key(Qt::Key_Home);
        d.key(Qt::Key_Down);
        d.shot(language + QStringLiteral("-0001"));
        d.key(Qt::Key_PageDown, 60);
        d.shot(language + QStringLiteral("-0061"));
        d.key(Qt::Key_Down, 658);
        d.shot(language + QStringLiteral("-0719"));
        d.key(Qt::Key_Down);
        d.shot(language + QStringLiteral("-0720"));
        d.wheel(RulerMiddle, 2); // a notch scrolls no more than a page: a minute
        d.shot(language + QStringLiteral("-wheel-0722"));
        d.key(Qt::Key_End);
        d.key(Qt::Key_Up);
        d.shot(language + QStringLiteral("-1439"));
        d.key(Qt::Key_End);
        d.shot(language + QStringLiteral("-1440"));
        d.click(RulerHigh);
        d.shot(language + QStringLiteral("-press-1450"));
        d.click(RulerLow);
        d.shot(language + QStringLiteral("-press-2130"));
    };
    rulerTour(QStringLiteral("chinese"));
    d.click(EnglishRadio);
    d.shot(QStringLiteral("english-2130"));
    rulerTour(QStringLiteral("english"));
    d.click(ChineseRadio);
    d.shot(QStringLiteral("chinese-2130"));

    // The display modes, and the covering panels pressed away.
    QImage s;
    d.click(ShowOnly12);
    s = d.shot(QStringLiteral("only12"));
    d.expect(padOpen(s, true), QStringLiteral("the 24-hour panel does not cover the 24-hour time"));
    d.click(Pane24Bare);
    d.shot(QStringLiteral("only12-revealed"));
    d.click(ShowOnly24);
    s = d.shot(QStringLiteral("only24"));
    d.expect(padOpen(s, false), QStringLiteral("the 12-hour panel does not cover the 12-hour time"));
    d.click(Pane12Bare);
    d.shot(QStringLiteral("only24-revealed"));
    d.click(ShowBoth);
    d.shot(QStringLiteral("both"));

    // The ruler's cover.
    d.click(RulerCheck);
    d.shot(QStringLiteral("ruler-covered"));
    d.click(RulerCheck);
    d.shot(QStringLiteral("ruler-shown"));

    // An open pad, its buttons and first tiles by Tab; its cancel brings up
    // the question button.
    d.click(ShowOnly12);
    d.shot(QStringLiteral("pad24-open"));
    for (int i = 1; i <= 4; ++i) {
        d.key(Qt::Key_Tab);
        d.shot(QStringLiteral("pad24-tab-%1").arg(i));
    }
    d.click(Cancel24);
    d.shot(QStringLiteral("question-button"));

    // A 24-hour question (13:13), typed right and marked.
    exercise::Question q = ask(form, d, 3);
    s = d.shot(QStringLiteral("q1-asked"));
    d.expect(q.direction == exercise::Direction::Ask24 && padOpen(s, true),
             QStringLiteral("question 1 has no open 24-hour pad"));
    d.type(Time24Text(q.minute).c_str());
    d.shot(QStringLiteral("q1-typed"));
    d.key(Qt::Key_Return);
    s = d.shot(QStringLiteral("q1-tick"));
    d.expect(pixelsOf(s, Result24, Blue) > 20, QStringLiteral("question 1 shows no tick"));
    d.wait(MarkedMs + MarginMs);
    d.shot(QStringLiteral("q1-closed"));

    // A 12-hour question in Chinese (下午9時25分), built from the tiles with
    // the mouse and submitted with its button.
    q = ask(form, d, 6);
    s = d.shot(QStringLiteral("q2-asked"));
    d.expect(q.direction == exercise::Direction::Ask12 && padOpen(s, false),
             QStringLiteral("question 2 has no open 12-hour pad"));
    for (const char *tile : {"下午", "9", "時", "2", "5", "分"})
        d.click(pad12Tile(QString::fromUtf8(tile)));
    d.shot(QStringLiteral("q2-typed"));
    d.click(Submit12);
    s = d.shot(QStringLiteral("q2-tick"));
    d.expect(pixelsOf(s, Result12, Blue) > 20, QStringLiteral("question 2 shows no tick"));
    d.wait(MarkedMs + MarginMs);
    d.shot(QStringLiteral("q2-closed"));

    // A 12-hour question in English (11:12p.m.), answered a.m.: the cross and
    // the hint, and both timers run out.
    q = ask(form, d, 4);
    s = d.shot(QStringLiteral("q3-asked"));
    d.expect(q.direction == exercise::Direction::Ask12 && padOpen(s, false),
             QStringLiteral("question 3 has no open 12-hour pad"));
    d.type("11:12a");
    d.shot(QStringLiteral("q3-typed-wrong"));
    d.key(Qt::Key_Return);
    s = d.shot(QStringLiteral("q3-cross-hint"));
    d.expect(pixelsOf(s, Result12, Red) > 20, QStringLiteral("question 3 shows no cross"));
    d.wait(MarkedMs + MarginMs);
    d.shot(QStringLiteral("q3-closed-hint-gone"));

    // A question cancelled with Escape.
    q = ask(form, d, 9);
    s = d.shot(QStringLiteral("q4-asked"));
    d.expect(padOpen(s, q.direction == exercise::Direction::Ask24), QStringLiteral("question 4 has no open pad"));
    d.key(Qt::Key_Escape);
    d.shot(QStringLiteral("q4-cancelled"));

    // A half-typed answer, cleared with DEL (Backspace), then cancelled.
    q = ask(form, d, 7);
    s = d.shot(QStringLiteral("q5-asked"));
    d.expect(padOpen(s, q.direction == exercise::Direction::Ask24), QStringLiteral("question 5 has no open pad"));
    d.type("01:4");
    d.shot(QStringLiteral("q5-typed"));
    d.key(Qt::Key_Backspace);
    d.shot(QStringLiteral("q5-deleted"));
    d.key(Qt::Key_Escape);
    d.shot(QStringLiteral("q5-cancelled"));

    // A listening question: F3 turns the switch on (the key shows the box
    // pressed for a moment first), a card covers the time the question
    // gives, and a cancel shows it.
    d.key(Qt::Key_F3);
    d.wait(300);
    d.shot(QStringLiteral("listen-on"));
    q = ask(form, d, 3);
    s = d.shot(QStringLiteral("q6-listening"));
    d.expect(padOpen(s, q.direction == exercise::Direction::Ask24), QStringLiteral("question 6 has no open pad"));
    d.key(Qt::Key_Escape);
    d.shot(QStringLiteral("q6-cancelled"));

    return d.warnings() ? 1 : 0;
}

// --- Comparing two runs ---------------------------------------------------

int compare(const QString &first, const QString &second)
{
    const QStringList filter{QStringLiteral("*.png")};
    QStringList names = QDir(first).entryList(filter, QDir::Files, QDir::Name);
    for (const QString &name : QDir(second).entryList(filter, QDir::Files, QDir::Name))
        if (!names.contains(name))
            names.append(name);
    names.sort();
    int different = 0;
    for (const QString &name : std::as_const(names)) {
        const QString a = QDir(first).filePath(name), b = QDir(second).filePath(name);
        QString verdict;
        if (!QFile::exists(a) || !QFile::exists(b)) {
            verdict = QStringLiteral("only in %1").arg(QFile::exists(a) ? first : second);
        } else {
            const QImage x = QImage(a).convertToFormat(QImage::Format_RGB32);
            const QImage y = QImage(b).convertToFormat(QImage::Format_RGB32);
            if (x.isNull() || y.isNull()) {
                verdict = QStringLiteral("unreadable");
            } else if (x.size() != y.size()) {
                verdict = QStringLiteral("sizes differ (%1x%2, %3x%4)")
                              .arg(x.width()).arg(x.height()).arg(y.width()).arg(y.height());
            } else {
                qint64 n = 0;
                for (int row = 0; row < x.height(); ++row) {
                    const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
                    const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
                    for (int col = 0; col < x.width(); ++col)
                        n += (p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF);
                }
                if (n)
                    verdict = QStringLiteral("%1 pixels differ").arg(n);
            }
        }
        different += !verdict.isEmpty();
        std::printf("%-32s %s\n", qPrintable(name), verdict.isEmpty() ? "identical" : qPrintable(verdict));
    }
    std::printf("%d of %lld differ\n", different, qlonglong(names.size()));
    return different ? 1 : 0;
}

void usage()
{
    std::fprintf(stderr, "usage: framestates OUTDIR\n"
                         "       framestates --compare DIR1 DIR2\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--compare")
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2 || argv[1][0] == '-') {
        usage();
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "framestates: cannot make %s\n", argv[1]);
        return 2;
    }

    // The tests' screen, unless a platform is given.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TIMERULER_SOURCE_DIR "/tests/screen-96dpi.json");
        qputenv("QT_SCALE_FACTOR", "1");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }

    // The window starts as the program's entry starts it.
    utf8locale::chooseForQt();
    QElapsedTimer run;
    run.start();
    Startup startup(options::Scale{});
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> form = startup.showWindow();
    // The window's timers started as it was made, before this.
    QElapsedTimer sinceShown;
    sinceShown.start();
    if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get()))
        std::fprintf(stderr, "framestates: the window was not shown and activated\n");
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        std::fprintf(stderr, "framestates: on the %s platform, not offscreen: the pictures may vary\n",
                     qPrintable(QGuiApplication::platformName()));

    const int status = drive(form.get(), folder, sinceShown);
    std::fprintf(stderr, "framestates: done in %.1f s\n", run.elapsed() / 1000.0);
    return status;
}
