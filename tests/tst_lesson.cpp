// One lesson in a real window: the built program runs as a process of its own
// on an X server, gets real clicks and keys from outside (xdotool), and is
// read back from screenshots by the colours the layout fixes at 96 DPI.
#include "xscreen.h"

using namespace xscreen;

// How long 離開 may take to end the program: a speech engine still starting
// holds the exit up to 3 s (speech/threadedspeaker.cpp), and the sanitizers'
// leak check takes seconds more on a loaded machine.
constexpr int ExitWait = 15000;

class LessonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lesson();
    void keyboardLesson();

private:
    void launch();
    // Space goes to whatever has the focus; unless that is the exit button
    // the program must still run a moment later.
    void spaceKeepsRunning(const char *step);
    QImage shot(const QString &name) { return m_shots->shot(name); }
    bool waitFor(const QString &name, const std::function<bool(const QImage &)> &condition, int ms = 5000)
    {
        return m_shots->waitFor(name, condition, ms);
    }
    // The program's own windows, found by its process id: the caption in the
    // old WM_NAME property depends on the locale, the process id does not.
    QStringList windows() { return windowsOf(m_program.processId()); }
    static int redPixels(const QImage &img, const QRect &area) { return countPixels(img, area, isRed); }
    static int navyPixels(const QImage &img, const QRect &area) { return countPixels(img, area, isNavy); }

    QProcess m_program;
    std::unique_ptr<Shots> m_shots;
};

void LessonTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run under xvfb-run)");
    const QString program = qEnvironmentVariable("TIMERULER_BIN");
    QVERIFY2(QFile::exists(program), "TIMERULER_BIN must name the built program");
    m_shots = std::make_unique<Shots>(qEnvironmentVariable("LESSON_SHOTS", QDir::tempPath() + "/lesson"));

    launch();
}

void LessonTest::launch()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("QT_SCALE_FACTOR");
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(qEnvironmentVariable("TIMERULER_BIN"), {});
    QVERIFY(m_program.waitForStarted());

    QElapsedTimer t;
    t.start();
    while (windows().isEmpty() && t.elapsed() < 15000)
        QTest::qWait(100);
    QCOMPARE(windows().size(), 1);
}

void LessonTest::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
}

void LessonTest::lesson()
{
    // Start-up: title strip, frame lines, the lime frame round the ruler, the
    // banner, and the pointer box (2-pixel blue outline) at the ruler's top.
    const QPoint ruler(488, 162);
    QVERIFY(waitFor("startup", [&](const QImage &s) {
        return s.pixelColor(640, 5) == DarkBlue && s.pixelColor(0, 500) == DarkBlue
               && s.pixelColor(1279, 500) == DarkBlue && s.pixelColor(640, 899) == DarkBlue
               && s.pixelColor(486, 500) == Lime && s.pixelColor(826, 500) == Lime
               && s.pixelColor(345, 590) == Yellow
               && s.pixelColor(600, ruler.y() + 15) == Blue && s.pixelColor(600, ruler.y() + 14) != Blue
               && navyPixels(s, QRect(42, 361, 389, 96)) > 1000 && navyPixels(s, QRect(881, 361, 313, 96)) > 1000;
    }));

    // Three Down keys on the focused scroll bar: the banner goes, the box
    // moves one pixel (position 3: box top 16).
    for (int i = 0; i < 3; ++i)
        key("Down");
    QVERIFY(waitFor("three-minutes", [&](const QImage &s) {
        return s.pixelColor(345, 590) != Yellow && s.pixelColor(600, ruler.y() + 16) == Blue
               && s.pixelColor(600, ruler.y() + 15) != Blue;
    }));

    // A press on the ruler puts the box's middle on the pressed point.
    clickAt(ruler.x() + 30, ruler.y() + 300);
    QVERIFY(waitFor("ruler-press", [&](const QImage &s) {
        return s.pixelColor(600, ruler.y() + 285) == Blue && s.pixelColor(600, ruler.y() + 16) != Blue;
    }));

    // English, then back to Chinese: the language frame follows.
    clickAt(266 + 12, 224 + 20);
    QVERIFY(waitFor("english", [&](const QImage &s) {
        return s.pixelColor(246, 245) == Blue && s.pixelColor(62, 245) != Blue
               && navyPixels(s, QRect(42, 361, 389, 96)) > 1000;
    }));
    clickAt(82 + 12, 224 + 20);
    QVERIFY(waitFor("chinese", [&](const QImage &s) {
        return s.pixelColor(62, 245) == Blue && s.pixelColor(246, 245) != Blue;
    }));

    // Only the 24-hour text: the yellow panel covers the 12-hour text.
    clickAt(15 + 386 + 10, 39 + 8 + 12);
    QVERIFY(waitFor("only-24", [&](const QImage &s) {
        return s.pixelColor(45, 700) == LightYellow && s.pixelColor(60, 420) == LightYellow;
    }));

    // A click on the panel itself reveals the 12-hour text in red.
    clickAt(40 + 5, 340 + 180);
    QVERIFY(waitFor("revealed", [&](const QImage &s) {
        return s.pixelColor(45, 700) != LightYellow && redPixels(s, QRect(42, 361, 389, 96)) > 100;
    }));

    // A press on the ruler covers it again; cancel brings up the question button.
    clickAt(ruler.x() + 30, ruler.y() + 200);
    QVERIFY(waitFor("covered-again", [&](const QImage &s) { return s.pixelColor(45, 700) == LightYellow; }));
    clickAt(40 + 266 + 58, 340 + 186 + 20);
    QVERIFY(waitFor("cancelled", [&](const QImage &s) {
        return s.pixelColor(45, 700) != LightYellow && s.pixelColor(880, 840) != White;
    }));

    // A question, answered with one tile: "1" is never a right answer.
    clickAt(877 + 106, 809 + 32);
    QImage question;
    QVERIFY(waitFor("question", [&](const QImage &s) {
        question = s;
        return s.pixelColor(45, 700) == LightYellow || s.pixelColor(1240, 700) == LightYellow;
    }));
    const bool ask24 = question.pixelColor(1240, 700) == LightYellow;
    const QPoint pane = ask24 ? QPoint(852, 340) : QPoint(40, 340);
    const QPoint one = ask24 ? QPoint(64, 372) : QPoint(56, 364);
    const QPoint okay = ask24 ? QPoint(138, 194) : QPoint(130, 186);
    const QRect mark = ask24 ? QRect(344, 120, 60, 60) : QRect(336, 112, 60, 60);
    clickAt(pane.x() + one.x() + 12, pane.y() + one.y() + 20);
    clickAt(pane.x() + okay.x() + 58, pane.y() + okay.y() + 20);
    QElapsedTimer marked;
    marked.start();
    QVERIFY(waitFor("marked", [&](const QImage &s) { return redPixels(s, mark.translated(pane)) > 30; }, 2000));
    QVERIFY(waitFor("closed", [&](const QImage &s) {
        return s.pixelColor(pane.x() + 5, pane.y() + 100) != LightYellow;
    }, 6000));
    const qint64 closedAfter = marked.elapsed();
    qInfo("the marked panel closed after %lld ms", closedAfter);
    QVERIFY2(closedAfter > 1500 && closedAfter < 5500, qPrintable(QString::number(closedAfter)));

    // An empty answer: a second window, the message box, that Return closes.
    clickAt(877 + 106, 809 + 32);
    QVERIFY(waitFor("second-question", [&](const QImage &s) {
        return s.pixelColor(45, 700) == LightYellow || s.pixelColor(1240, 700) == LightYellow;
    }));
    const bool second24 = shot("which-pane").pixelColor(1240, 700) == LightYellow;
    const QPoint pane2 = second24 ? QPoint(852, 340) : QPoint(40, 340);
    const QPoint okay2 = second24 ? QPoint(138, 194) : QPoint(130, 186);
    clickAt(pane2.x() + okay2.x() + 58, pane2.y() + okay2.y() + 20);
    QElapsedTimer t;
    t.start();
    while (windows().size() < 2 && t.elapsed() < 5000)
        QTest::qWait(100);
    QCOMPARE(windows().size(), 2);
    shot("message-box");
    key("Return");
    t.restart();
    while (windows().size() > 1 && t.elapsed() < 5000)
        QTest::qWait(100);
    QCOMPARE(windows().size(), 1);

    // "離開" ends the program, with exit status 0.
    clickAt(1112 + 70, 809 + 32);
    QVERIFY(m_program.waitForFinished(ExitWait));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    qInfo("screenshots in %s", qPrintable(m_shots->folder()));
}

void LessonTest::spaceKeepsRunning(const char *step)
{
    key("space");
    QTest::qWait(300);
    QVERIFY2(m_program.state() == QProcess::Running, step);
    QCOMPARE(windows().size(), 1);
}

// The same lesson with the keyboard alone: a mode chosen with the arrow keys,
// answers typed and submitted with Return, questions set with Return on the
// question button that the closing panel focuses, a cancel with Escape.
void LessonTest::keyboardLesson()
{
    launch();
    QVERIFY(waitFor("keys-startup", [&](const QImage &s) {
        return s.pixelColor(640, 5) == DarkBlue && navyPixels(s, QRect(881, 361, 313, 96)) > 1000;
    }));
    spaceKeepsRunning("on the scroll bar");

    // Tab to the language, on to the display mode; Right chooses only the
    // 12-hour text, and the 24-hour panel opens.
    key("Tab");
    spaceKeepsRunning("on the language");
    key("Tab");
    key("Right");
    QVERIFY(waitFor("keys-only-12", [&](const QImage &s) { return s.pixelColor(1240, 700) == LightYellow; }));
    spaceKeepsRunning("on the display mode");

    // The pointer is at 00:00: "x" presses nothing, "00:00" is right.
    const QPoint pane24(852, 340);
    const QRect mark24 = QRect(344, 120, 60, 60).translated(pane24);
    for (const char *k : {"x", "0", "0", "colon", "0", "0", "Return"})
        key(k);
    QVERIFY(waitFor("keys-tick", [&](const QImage &s) { return countPixels(s, mark24, isBlue) > 30; }, 2000));
    QVERIFY(waitFor("keys-closed", [&](const QImage &s) {
        return s.pixelColor(pane24.x() + 5, pane24.y() + 100) != LightYellow
               && countPixels(s, QRect(881, 361, 313, 96), isBlue) > 1000;
    }, 6000));

    // The question button has the focus: Return sets a question.
    auto nextQuestion = [&](const QString &name, QPoint *pane, QRect *mark) {
        key("Return");
        QImage shown;
        QVERIFY(waitFor(name, [&](const QImage &s) {
            shown = s;
            return s.pixelColor(45, 700) == LightYellow || s.pixelColor(1240, 700) == LightYellow;
        }));
        const bool ask24 = shown.pixelColor(1240, 700) == LightYellow;
        *pane = ask24 ? pane24 : QPoint(40, 340);
        *mark = (ask24 ? QRect(344, 120, 60, 60) : QRect(336, 112, 60, 60)).translated(*pane);
    };
    QPoint pane;
    QRect mark;
    nextQuestion("keys-question", &pane, &mark);
    if (QTest::currentTestFailed())
        return;
    spaceKeepsRunning("during a question");

    // Return on the empty answer: the message box, closed with Return.
    key("Return");
    QElapsedTimer t;
    t.start();
    while (windows().size() < 2 && t.elapsed() < 5000)
        QTest::qWait(100);
    QCOMPARE(windows().size(), 2);
    shot("keys-message-box");
    key("Return");
    t.restart();
    while (windows().size() > 1 && t.elapsed() < 5000)
        QTest::qWait(100);
    QCOMPARE(windows().size(), 1);

    // "1" is never a right answer: a red cross, then the panel closes.
    key("1");
    key("Return");
    QVERIFY(waitFor("keys-cross", [&](const QImage &s) { return countPixels(s, mark, isRed) > 30; }, 2000));
    QVERIFY(waitFor("keys-closed-again", [&](const QImage &s) {
        return s.pixelColor(pane.x() + 5, pane.y() + 100) != LightYellow;
    }, 6000));

    // Return again sets the next question; Escape cancels it.
    nextQuestion("keys-next-question", &pane, &mark);
    if (QTest::currentTestFailed())
        return;
    key("Escape");
    QVERIFY(waitFor("keys-cancelled", [&](const QImage &s) {
        return s.pixelColor(45, 700) != LightYellow && s.pixelColor(1240, 700) != LightYellow
               && s.pixelColor(880, 840) != White;
    }));
    spaceKeepsRunning("after a cancel");

    // Tab from the window: the scroll bar, the language, the display mode,
    // the question button, the listening switch, then the exit button, which
    // Space presses.
    for (int i = 0; i < 6; ++i)
        key("Tab");
    key("space");
    QVERIFY(m_program.waitForFinished(ExitWait));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(LessonTest)
#include "tst_lesson.moc"
