// The Windows build as a school's PC gets it, run under Wine on an X server:
// the installed program's window, compared by pixels with the Linux build's
// on the same screen, the speak buttons and the listening switch without a
// voice, the worksheet's print preview, a short lesson with the keyboard, and
// 離開 drawn whole below scale 1. scripts/test-windows installs it first and removes it
// afterwards.
//
//   WINE_PROGRAM  the installed program, as Windows names it
//   TIMERULER_BIN the Linux build, for the reference screenshot
//   SHOTS         where the screenshots go
#include "framelines.h"
#include "xscreen.h"

using namespace xscreen;

namespace {

// Places whose colour the prepared window fixes, whatever the fonts: the
// title strip and frame, the lime frame round the ruler, the banner, the
// ruler's two bands, its axis and hour lines, and the pointer box at 00:00.
struct Probe
{
    const char *what;
    QPoint at;
    QColor colour;
};
const QPoint Ruler(488, 162); // the ruler's picture, scrolled to 00:00
const Probe Probes[] = {
    {"title strip", {640, 5}, DarkBlue},
    {"left frame", {0, 500}, DarkBlue},
    {"right frame", {1279, 500}, DarkBlue},
    {"bottom frame", {640, 899}, DarkBlue},
    {"ruler frame, left", {486, 500}, Lime},
    {"ruler frame, right", {826, 500}, Lime},
    {"banner", {345, 590}, Yellow},
    {"pointer box", {600, Ruler.y() + 15}, Blue},
    {"inside the pointer box", {600, Ruler.y() + 20}, White},
    {"morning band", {Ruler.x() + 140, Ruler.y() + 30 + 200}, QColor(255, 255, 217)},
    {"axis", {Ruler.x() + 175, Ruler.y() + 30 + 200}, Qt::black},
    {"one o'clock line", {Ruler.x() + 190, Ruler.y() + 30 + 60}, Qt::black},
    {"beside the axis", {Ruler.x() + 178, Ruler.y() + 30 + 200}, White},
};

bool prepared(const QImage &s)
{
    for (const Probe &p : Probes)
        if (s.pixelColor(p.at) != p.colour)
            return false;
    return countPixels(s, QRect(42, 361, 389, 96), isNavy) > 1000
           && countPixels(s, QRect(881, 361, 313, 96), isNavy) > 1000;
}

// A blue tick in the area: ink whose top row lies in its right third (the
// long stroke's end) and whose bottom row lies in its left half (the point),
// as neither a missing glyph's hollow box nor another face's letter has it.
bool isTick(const QImage &s, const QRect &area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isBlue(s.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    if (ink.width() < 15 || ink.height() < 15)
        return false;
    for (int x = ink.left(); x <= ink.right(); ++x) {
        if (isBlue(s.pixelColor(x, ink.top())) && x < ink.left() + 2 * ink.width() / 3)
            return false;
        if (isBlue(s.pixelColor(x, ink.bottom())) && x > ink.center().x())
            return false;
    }
    return true;
}

} // namespace

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowMatchesTheLinuxBuild();
    void speakButtons();
    void listeningSwitch();
    void worksheetPreview();
    void keyboardLesson();
    void buttonFramesBelowScaleOne_data();
    void buttonFramesBelowScaleOne();

private:
    bool start(QProcess &program, const QString &command, const QStringList &args);
    // The width of the tooltip the pointer brings up at `at`, or 0 for none.
    int tooltipWidth(QPoint at);
    // The program's visible window whose title starts with `title`, once it
    // is there (empty after `ms` without it).
    QString windowTitled(const QString &title, int ms);

    std::unique_ptr<Shots> m_shots;
    QProcess m_linux;
    QProcess m_windows;
};

void WindowsTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run under xvfb-run)");
    QVERIFY2(!qEnvironmentVariableIsEmpty("WINE_PROGRAM"), "WINE_PROGRAM must name the installed program");
    QVERIFY2(QFile::exists(qEnvironmentVariable("TIMERULER_BIN")), "TIMERULER_BIN must name the Linux build");
    m_shots = std::make_unique<Shots>(qEnvironmentVariable("SHOTS", QDir::tempPath() + "/windows"));
}

void WindowsTest::cleanupTestCase()
{
    for (QProcess *p : {&m_linux, &m_windows}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
    }
}

bool WindowsTest::start(QProcess &program, const QString &command, const QStringList &args)
{
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(command, args);
    if (!program.waitForStarted())
        return false;
    QElapsedTimer t;
    t.start();
    while (windowsOf(program.processId()).isEmpty() && t.elapsed() < 60000)
        QTest::qWait(200);
    return !windowsOf(program.processId()).isEmpty();
}

// The Linux build first, for the reference; then the installed Windows
// build in its place: both show the prepared window, alike at every probe.
void WindowsTest::windowMatchesTheLinuxBuild()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    m_linux.setProcessEnvironment(env);
    QVERIFY(start(m_linux, qEnvironmentVariable("TIMERULER_BIN"), {}));
    QImage reference;
    QVERIFY(m_shots->waitFor("linux", [&](const QImage &s) { reference = s; return prepared(s); }));
    m_linux.kill();
    m_linux.waitForFinished();

    QVERIFY(start(m_windows, "wine", {qEnvironmentVariable("WINE_PROGRAM")}));
    QImage shown;
    const bool ready = m_shots->waitFor("windows", [&](const QImage &s) { shown = s; return prepared(s); }, 30000);
    for (const Probe &p : Probes)
        QVERIFY2(shown.pixelColor(p.at) == reference.pixelColor(p.at),
                 qPrintable(QStringLiteral("%1 at (%2, %3): %4, Linux %5")
                                .arg(p.what).arg(p.at.x()).arg(p.at.y())
                                .arg(shown.pixelColor(p.at).name(), reference.pixelColor(p.at).name())));
    QVERIFY2(ready, "the 12-hour or the 24-hour text is missing");
}

// The speak buttons are there beside the headings, and F2 and F4 neither
// crash nor hang the program: it goes on to the keyboard lesson. Wine's
// SAPI lists one voice, of no language, that cannot speak: the buttons then
// end up disabled, their icons grey.
void WindowsTest::speakButtons()
{
    QVERIFY(m_windows.state() == QProcess::Running);
    const QRect icons[] = {{426, 296, 28, 28}, {1206, 296, 28, 28}};
    const auto isDark = [](const QColor &c) { return c.lightness() < 60; };
    const auto isGrey = [](const QColor &c) { return c.lightness() >= 60 && c.lightness() < 200 && c.saturation() < 30; };
    for (const char *k : {"F2", "F4"})
        key(k);
    QVERIFY(m_shots->waitFor("speak-disabled", [&](const QImage &s) {
        for (const QRect &icon : icons)
            if (countPixels(s, icon, isDark) > 0 || countPixels(s, icon, isGrey) < 30)
                return false;
        return true;
    }, 20000));
    QVERIFY(m_windows.state() == QProcess::Running);
}

int WindowsTest::tooltipWidth(QPoint at)
{
    tool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
    QStringList windows;
    QElapsedTimer t;
    t.start();
    while ((windows = windowsOf(m_windows.processId())).size() < 2 && t.elapsed() < 5000)
        QTest::qWait(100);
    int width = 0;
    for (const QString &w : std::as_const(windows))
        if (const QRect g = geometryOf(w); g.width() < 1280)
            width = g.width();
    tool("xdotool", {"mousemove", "700", "100"}); // over nothing
    t.restart();
    while (windowsOf(m_windows.processId()).size() > 1 && t.elapsed() < 5000)
        QTest::qWait(100);
    return width;
}

// The listening switch is there, and with no voice to say a question it is
// disabled, its text grey, and its tooltip gives the speak buttons' reason:
// the same text, as wide.
void WindowsTest::listeningSwitch()
{
    QVERIFY(m_windows.state() == QProcess::Running);
    const QRect text(902, 774, 50, 22);
    const auto isDark = [](const QColor &c) { return c.lightness() < 60; };
    const auto isGrey = [](const QColor &c) { return c.lightness() >= 60 && c.lightness() < 200 && c.saturation() < 30; };
    QVERIFY(m_shots->waitFor("listen-disabled", [&](const QImage &s) {
        return countPixels(s, text, isGrey) >= 30 && countPixels(s, text, isDark) == 0;
    }));
    const int speak = tooltipWidth({440, 310});
    const int listen = tooltipWidth({920, 784});
    QVERIFY(speak > 0);
    QCOMPARE(listen, speak);
}

QString WindowsTest::windowTitled(const QString &title, int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        for (const QString &w : windowsOf(m_windows.processId()))
            if (tool("xdotool", {"getwindowname", w}).startsWith(title))
                return w;
        QTest::qWait(200);
    } while (t.elapsed() < ms);
    return {};
}

// The worksheet prints on Windows too: Ctrl+P opens its dialog, whose
// default button, 預覽, shows the print preview of the sheet, a white page on
// grey, through Qt's Windows print support. Escape closes both.
void WindowsTest::worksheetPreview()
{
    QVERIFY(m_windows.state() == QProcess::Running);
    key("ctrl+p");
    QVERIFY2(!windowTitled(QStringLiteral("學習單"), 10000).isEmpty(), "no worksheet dialog");
    key("Return");
    const QString preview = windowTitled(QStringLiteral("Print Preview"), 20000);
    QVERIFY2(!preview.isEmpty(), "no print preview");
    const QRect area = geometryOf(preview);
    const auto isPage = [](const QColor &c) { return c == White; };
    const auto isDesk = [](const QColor &c) { return c.saturation() < 30 && c.lightness() > 100 && c.lightness() < 200; };
    QVERIFY(m_shots->waitFor("worksheet-preview", [&](const QImage &s) {
        return countPixels(s, area, isPage) > 50000 && countPixels(s, area, isDesk) > 50000;
    }, 20000));
    key("Escape"); // the preview
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(m_windows.processId()).size(), 2, 10000);
    key("Escape"); // the dialog
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(m_windows.processId()).size(), 1, 10000);
}

// Only the 24-hour text, chosen with the arrows; the 12-hour answer typed
// and submitted with Return gets the blue tick; Escape cancels the next
// question; 離開 ends the program with status 0.
void WindowsTest::keyboardLesson()
{
    QVERIFY(m_windows.state() == QProcess::Running);
    // Tab to the language: Right for English, whose answer the keyboard can
    // type; Tab to the display mode: Right twice for only the 24-hour text.
    for (const char *k : {"Tab", "Right", "Tab", "Right", "Right"})
        key(k);
    const QPoint pane12(40, 340);
    QVERIFY(m_shots->waitFor("only-24", [&](const QImage &s) { return s.pixelColor(45, 700) == LightYellow; }));

    // The pointer is at 00:00.
    const QRect mark12 = QRect(336, 112, 60, 60).translated(pane12);
    for (const char *k : {"1", "2", "colon", "0", "0", "a", "Return"})
        key(k);
    QVERIFY(m_shots->waitFor("tick", [&](const QImage &s) { return isTick(s, mark12); }, 3000));
    QVERIFY(m_shots->waitFor("closed", [&](const QImage &s) {
        return s.pixelColor(pane12.x() + 5, pane12.y() + 100) != LightYellow;
    }, 8000));

    // The question button has the focus: Return sets a question, Escape
    // cancels it. F3 first changes nothing: the question shows its time, as
    // ever, and no card.
    key("F3");
    key("Return");
    QVERIFY(m_shots->waitFor("question", [&](const QImage &s) {
        const auto isLightYellow = [](const QColor &c) { return c == LightYellow; };
        if (s.pixelColor(45, 700) == LightYellow)
            return countPixels(s, QRect(881, 361, 313, 96), isLightYellow) == 0;
        return s.pixelColor(1240, 700) == LightYellow && countPixels(s, QRect(42, 361, 389, 96), isLightYellow) == 0;
    }));
    key("Escape");
    QVERIFY(m_shots->waitFor("cancelled", [&](const QImage &s) {
        return s.pixelColor(45, 700) != LightYellow && s.pixelColor(1240, 700) != LightYellow;
    }));

    clickAt(1112 + 70, 809 + 32); // 離開
    QVERIFY(m_windows.waitForFinished(15000));
    QCOMPARE(m_windows.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_windows.exitCode(), 0);
    qInfo("screenshots in %s", qPrintable(m_shots->folder()));
}

void WindowsTest::buttonFramesBelowScaleOne_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1366 x 768 screen") << 768.0 / 900;
    QTest::newRow("1024 x 768 screen") << 1024.0 / 1280;
    QTest::newRow("half size") << 0.5;
}

// Drawn smaller than its layout, 離開 keeps its frame on all four sides, as
// its bottom and right once went missing; and a click on it, where it is
// drawn, still ends the program.
void WindowsTest::buttonFramesBelowScaleOne()
{
    QFETCH(double, scale);
    QProcess program;
    auto cleanup = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    });
    QVERIFY(start(program, "wine", {qEnvironmentVariable("WINE_PROGRAM"), "--scale", QString::number(scale)}));
    const QRect window = geometryOf(windowsOf(program.processId()).first());
    QCOMPARE(window.size(), QSize(qRound(1280 * scale), qRound(900 * scale)));
    auto at = [&](double x, double y) { return window.topLeft() + QPointF(x * scale, y * scale).toPoint(); };
    const QRect exitButton(at(1112, 809), at(1112 + 141, 809 + 64) - QPoint(1, 1));

    // The pointer stays off the button, whose frame it would colour.
    tool("xdotool", {"mousemove", "0", "0"});
    QString why;
    QVERIFY2(m_shots->waitFor(QStringLiteral("scale-%1").arg(scale, 0, 'f', 2),
                              [&](const QImage &s) { return framelines::whole(s, exitButton, &why); }, 30000),
             qPrintable(why));

    const QPoint centre = exitButton.center();
    clickAt(centre.x(), centre.y());
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(WindowsTest)
#include "tst_windows.moc"
