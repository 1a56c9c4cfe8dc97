// The live display: scrolling and presses on the ruler, the banner and the
// cover, display modes, language and the reveal, driven through the window.
#include "formfixture.h"
#include "pointer.h"
#include "timetext.h"

#include <QSignalSpy>

// Each test acts on a real window and then compares the lesson's state with what the widgets show,
// so a failure tells whether the model or its display went wrong. Slots ending in _data fill the
// table for the test of the same name, which runs once per row.
class DisplayTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so no row
    // inherits the scroll position, mode or language of the one before.
    void init() { m_form = showForm(); }
    void cleanup() { m_form.reset(); }

    void downKeyMovesOneMinute();
    void wheelOverTheRulerScrolls();
    void pressOnTheRuler_data();
    void pressOnTheRuler();
    void pressInsideThePointerBoxDoesNothing();
    void scrollingAfterAPressStartsFromTheBar();
    void bannerGoesAtFirstMoveOrTimer();
    void coverFollowsTheCheckBox();
    void displayModes_data();
    void displayModes();
    void clickOnCheckedButtonChangesNothing();
    void languageChangesSizeTextAndFrame_data();
    void languageChangesSizeTextAndFrame();
    void bothNotationsAreDrawn_data();
    void bothNotationsAreDrawn();
    void revealTurnsTextRedUntilNextRedisplay();
    void coverClickRevealsThe24HourText();

private:
    // A control's place in window coordinates.
    QRect inWindow(const QWidget *w) const { return QRect(w->mapTo(m_form.get(), QPoint(0, 0)), w->size()); }
    // QLabel draws its text in the palette's WindowText role, so this is the colour in use even
    // while the label is hidden.
    QColor textColour(const QWidget *w) const { return w->palette().color(QPalette::WindowText); }
    // One step down the scroll bar, as its arrow key does.
    void stepDown() { QTest::keyClick(m_form->ui.rulerScrollBar, Qt::Key_Down); }
    // A press on the ruler picture at picture row y, through the window.
    void pressRuler(int y, Qt::MouseButton button = Qt::LeftButton, int x = 30)
    {
        // The picture moves as the ruler scrolls, so the row is mapped at the moment of the press.
        // The row must be in view at the current scroll position, or the click lands on something
        // else.
        const QPoint inWindow = m_form->ui.rulerPicture->mapTo(m_form.get(), QPoint(x, y));
        // The click goes to the native window, not to the picture, so Qt picks the receiver by
        // position and a widget lying on top gets the press instead.
        QTest::mouseClick(m_form->windowHandle(), button, {}, inWindow);
    }
    // Owns the window. Widget pointers taken from its ui die with it, so none may be kept across a
    // reset or a new showForm().
    std::unique_ptr<MainWindow> m_form;
};

void DisplayTest::downKeyMovesOneMinute()
{
    // The scroll bar has the focus as soon as the window shows, so the arrow keys work without a
    // click first.
    QCOMPARE(QApplication::focusWidget(), m_form->ui.rulerScrollBar);
    for (int minute = 1; minute <= 3; ++minute) {
        // The focus is looked up again on each round, so a step that moved the focus elsewhere
        // would make the next one fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(m_form->lesson().minute(), minute);
        QCOMPARE(m_form->ui.time24->text(), QString::fromStdString(Time24Text(minute)));
        QCOMPARE(m_form->ui.time12->text(), QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)));
    }
}

void DisplayTest::wheelOverTheRulerScrolls()
{
    const QPoint overRuler = inWindow(m_form->ui.rulerPanel).center();
    auto wheel = [&](int steps) {
        // An angle delta of 120 is one notch of a common wheel. The minus sign turns it towards
        // the user, which scrolls down to later minutes.
        QWheelEvent event(overRuler, m_form->mapToGlobal(overRuler), {}, QPoint(0, -120 * steps),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_form.get(), &event);
    };
    wheel(1);
    // Just a move to a later minute is required, so the number of minutes per notch can change
    // without touching this test.
    QVERIFY(m_form->lesson().minute() > 0);
    // Under the cover the hidden ruler does not move.
    const int minute = m_form->lesson().minute();
    // Unchecking the box hides the ruler and puts the cover in its place.
    click(m_form->ui.rulerSwitch);
    QVERIFY(!m_form->ui.rulerSwitch->isChecked());
    wheel(1);
    QCOMPARE(m_form->lesson().minute(), minute);
}

// The expected minute is the row less 30, rounded down to a multiple of five and limited to 0 to
// 1440. Row 364 gives 334 and so 330, where rounding to the nearest would give 335. Row 1477 gives
// 1447, then 1445, then the limit 1440.
void DisplayTest::pressOnTheRuler_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("minute");
    // Position 0 or 1440 is chosen so that the pressed row is in view; a row far down the picture
    // cannot be reached from the top.
    QTest::newRow("top margin, limited to 00:00") << 0 << 10 << Qt::LeftButton << 0;
    QTest::newRow("row 25") << 0 << 25 << Qt::LeftButton << 0;
    QTest::newRow("row 27") << 0 << 27 << Qt::LeftButton << 0;
    QTest::newRow("row 35") << 0 << 35 << Qt::LeftButton << 5;
    QTest::newRow("right button alike") << 0 << 364 << Qt::RightButton << 330;
    QTest::newRow("middle button alike") << 0 << 364 << Qt::MiddleButton << 330;
    QTest::newRow("row 1469") << 1440 << 1469 << Qt::LeftButton << 1435;
    QTest::newRow("row 1470") << 1440 << 1470 << Qt::LeftButton << 1440;
    QTest::newRow("row 1477, limited to 24:00") << 1440 << 1477 << Qt::LeftButton << 1440;
    QTest::newRow("row 1499, lowest in view") << 1440 << 1499 << Qt::LeftButton << 1440;
}

void DisplayTest::pressOnTheRuler()
{
    QFETCH(int, position);
    QFETCH(int, row);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, minute);
    act(*m_form, QStringLiteral("scroll %1").arg(position));
    const int pictureTop = m_form->ui.rulerPicture->y();
    pressRuler(row, button);
    // The lesson keeps the raw row, not the rounded one. The fallback -1 stands for no press and
    // equals none of the rows in the table.
    QCOMPARE(m_form->lesson().pressedRow().value_or(-1), row);
    QCOMPARE(m_form->lesson().minute(), minute);
    // The pointer follows the exact row while the time is rounded: a press on row 364 centres it
    // there although the minute is 330.
    QCOMPARE(m_form->ui.pointer->y(), row + pictureTop - 15); // middle on the pressed row
    QCOMPARE(m_form->ui.time24->text(), QString::fromStdString(Time24Text(minute)));
    // A press changes the time without scrolling, so neither the bar nor the picture may have
    // moved.
    QCOMPARE(m_form->ui.rulerScrollBar->value(), position);
    QCOMPARE(m_form->ui.rulerPicture->y(), pictureTop);
}

void DisplayTest::pressInsideThePointerBoxDoesNothing()
{
    act(*m_form, "scroll 100");
    const QRect box = m_form->ui.pointer->geometry();
    // The box's centre is mapped to the window, so the press takes the same path through the
    // window as one on the bare ruler.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, inWindow(m_form->ui.pointer).center());
    QCOMPARE(m_form->lesson().minute(), 100);
    QCOMPARE(m_form->ui.pointer->geometry(), box);
}

void DisplayTest::scrollingAfterAPressStartsFromTheBar()
{
    act(*m_form, "scroll 100");
    pressRuler(30 + 300 + 2); // picture row of minute 300, in view at position 100
    QCOMPARE(m_form->lesson().minute(), 300);
    m_form->ui.rulerScrollBar->setFocus();
    QTest::keyClick(m_form->ui.rulerScrollBar, Qt::Key_Down);
    // The press left the bar at 100, so one step leads to 101 and not to 301.
    QCOMPARE(m_form->lesson().minute(), 101);
    // The pointer leaves the pressed row as well: its middle, 15 below its top, is back on picture
    // row 30 + 101 = 131.
    QCOMPARE(m_form->ui.pointer->y() + 15, m_form->ui.rulerPicture->y() + 30 + 101);
}

void DisplayTest::bannerGoesAtFirstMoveOrTimer()
{
    QVERIFY(m_form->ui.scrollBanner->isVisible());
    stepDown();
    QVERIFY(!m_form->ui.scrollBanner->isVisible());
    // Raises the timeout by name through the meta-object, because the signal is private to QTimer.
    // It spares the test the five seconds of waiting.
    QMetaObject::invokeMethod(m_form->timer(lesson::Timer::Banner), "timeout"); // later: only stops itself
    QVERIFY(!m_form->timer(lesson::Timer::Banner)->isActive());
    QVERIFY(!m_form->ui.scrollBanner->isVisible());

    // A fresh window: the timer alone takes the banner away, once.
    m_form = showForm();
    QCOMPARE(m_form->timer(lesson::Timer::Banner)->interval(), 5000);
    QVERIFY(m_form->ui.scrollBanner->isVisible());
    QMetaObject::invokeMethod(m_form->timer(lesson::Timer::Banner), "timeout");
    QVERIFY(!m_form->ui.scrollBanner->isVisible());
    QVERIFY(!m_form->timer(lesson::Timer::Banner)->isActive());
}

void DisplayTest::coverFollowsTheCheckBox()
{
    // Taken while the ruler is in view; the same point is probed again after each click.
    const QPoint rulerMiddle = inWindow(m_form->ui.rulerPanel).center();
    click(m_form->ui.rulerSwitch);
    QVERIFY(!m_form->ui.rulerSwitch->isChecked());
    QVERIFY(m_form->ui.rulerCover->isVisible());
    QVERIFY(!m_form->ui.rulerPanel->isVisible());
    // childAt returns the topmost visible child, so this shows that the cover really lies at that
    // point, beyond merely being visible.
    QCOMPARE(m_form->childAt(rulerMiddle), m_form->ui.rulerCover);
    click(m_form->ui.rulerSwitch);
    QVERIFY(m_form->ui.rulerSwitch->isChecked());
    QVERIFY(!m_form->ui.rulerCover->isVisible());
    // childAt goes down to the innermost widget, which may be a child of the panel, so the test
    // asks for an ancestor and not for the panel itself.
    QVERIFY(m_form->ui.rulerPanel->isAncestorOf(m_form->childAt(rulerMiddle)));
}

// The mode column holds the object name of a radio button. A mode that shows one notation puts the
// pad over the other, so showOnly12 brings up the 24-hour pad.
void DisplayTest::displayModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("pad12Shown");
    QTest::addColumn<bool>("pad24Shown");
    QTest::newRow("only 12-hour") << "showOnly12" << false << true;
    QTest::newRow("only 24-hour") << "showOnly24" << true << false;
    QTest::newRow("both") << "showBoth" << false << false;
}

void DisplayTest::displayModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, pad12Shown);
    QFETCH(bool, pad24Shown);
    // Start from the other single mode so that every row is a real change.
    click(mode == "showOnly24" ? m_form->ui.showOnly12 : m_form->ui.showOnly24);
    click(m_form->findChild<RadioButton *>(mode));
    // A failed QCOMPARE in here leaves just the lambda; the test is still marked as failed but
    // runs on.
    const auto shows = [&](bool pad12, bool pad24) {
        // A shown pad covers its text completely: the text is not in view.
        QCOMPARE(m_form->ui.pad12->isVisible(), pad12);
        QCOMPARE(m_form->ui.time12->isVisible(), !pad12);
        QCOMPARE(m_form->ui.pad24->isVisible(), pad24);
        QCOMPARE(m_form->ui.time24->isVisible(), !pad24);
    };
    shows(pad12Shown, pad24Shown);
    // Each move of the pointer applies the mode again, also to a pad revealed
    // meanwhile.
    for (AnswerPad *pad : {m_form->ui.pad12, m_form->ui.pad24}) {
        // In the mode for both notations no pad is visible, so nothing is clicked and the next
        // check holds from the start.
        if (pad->isVisible())
            QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(200, 250));
    }
    shows(false, false);
    stepDown();
    shows(pad12Shown, pad24Shown);
}

void DisplayTest::clickOnCheckedButtonChangesNothing()
{
    act(*m_form, "mode 12; reveal 24"); // a redisplay would cover it again, navy
    QCOMPARE(textColour(m_form->ui.time24), QColor(Qt::red));
    // Both buttons are already checked. If a click on either redisplayed the time, the pad would
    // cover the red text again.
    click(m_form->ui.chinese);
    click(m_form->ui.showOnly12);
    QCOMPARE(textColour(m_form->ui.time24), QColor(Qt::red));
    QVERIFY(m_form->ui.time24->isVisible());
    QCOMPARE(m_form->ui.languageFrame->x(), 62);
}

void DisplayTest::languageChangesSizeTextAndFrame_data()
{
    QTest::addColumn<int>("minute");
    QTest::newRow("midnight") << 0;
    QTest::newRow("noon") << 720;
    QTest::newRow("13:05") << 785;
}

void DisplayTest::languageChangesSizeTextAndFrame()
{
    QFETCH(int, minute);
    act(*m_form, QStringLiteral("scroll %1").arg(minute));
    const QString text24 = QString::fromStdString(Time24Text(minute)); // a change of language leaves it

    click(m_form->ui.english);
    // The two buttons exclude each other.
    QVERIFY(m_form->ui.english->isChecked() && !m_form->ui.chinese->isChecked());
    QCOMPARE(m_form->ui.time12->text(), QString::fromStdString(Time12Text(minute, TextLanguage::English)));
    QCOMPARE(m_form->ui.time12->font().pixelSize(), 85);
    QCOMPARE(m_form->ui.languageFrame->x(), 246);

    click(m_form->ui.chinese);
    QCOMPARE(m_form->ui.time12->text(), QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)));
    QCOMPARE(m_form->ui.time12->font().pixelSize(), 64);
    QCOMPARE(m_form->ui.languageFrame->x(), 62);
    QCOMPARE(m_form->ui.time24->text(), text24);
    // The language affects the 12-hour text alone; the 24-hour one keeps its size of 85 pixels in
    // both.
    QCOMPARE(m_form->ui.time24->font().pixelSize(), 85);
}

void DisplayTest::bothNotationsAreDrawn_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("minute");
    QTest::newRow("Chinese, midnight") << false << 0;
    QTest::newRow("English, midnight") << true << 0;
    QTest::newRow("English, 13:05") << true << 785;
    QTest::newRow("Chinese, 23:59") << false << 1439;
}

// The large texts really reach the screen, in navy, wide as their text.
void DisplayTest::bothNotationsAreDrawn()
{
    QFETCH(bool, english);
    QFETCH(int, minute);
    if (english)
        click(m_form->ui.english);
    act(*m_form, QStringLiteral("scroll %1").arg(minute));
    const QImage shot = m_form->grab().toImage();
    for (QLabel *label : {m_form->ui.time12, m_form->ui.time24}) {
        const QRect r = inWindow(label);
        // The bounds start crossed, so the first navy pixel found sets both.
        int navy = 0, left = r.right(), right = r.left();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixelColor(x, y) == QColor(0, 0, 128)) {
                    ++navy;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(navy > 1000, qPrintable(label->objectName()));
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // The advance includes the blank space beside the outer glyphs, so the inked width may
        // differ by less than an eighth: for a text 400 wide, by less than 50.
        QVERIFY2(qAbs((right - left) - textWidth) < textWidth / 8, qPrintable(label->objectName()));
        // Centred within the label.
        QVERIFY(qAbs((left + right) / 2 - r.center().x()) < 8);
    }
}

void DisplayTest::revealTurnsTextRedUntilNextRedisplay()
{
    click(m_form->ui.showOnly12);
    QVERIFY(m_form->ui.pad24->isVisible());
    // A press on a child of the pad is no click of the pad.
    click(m_form->ui.answer24);
    QVERIFY(m_form->ui.pad24->isVisible());
    // This point lies on the bare pad, away from its buttons and labels, so the pad itself takes
    // the click and opens.
    QTest::mouseClick(m_form->ui.pad24, Qt::LeftButton, {}, QPoint(200, 250));
    QVERIFY(!m_form->ui.pad24->isVisible());
    QVERIFY(m_form->ui.time24->isVisible());
    QCOMPARE(textColour(m_form->ui.time24), QColor(255, 0, 0));

    stepDown();
    // A step redisplays the time, which restores navy and closes the pad over the text again.
    QCOMPARE(textColour(m_form->ui.time24), QColor(0, 0, 128));
    QVERIFY(m_form->ui.pad24->isVisible());

    click(m_form->ui.showOnly24);
    QTest::mouseClick(m_form->ui.pad12, Qt::LeftButton, {}, QPoint(200, 250));
    QVERIFY(!m_form->ui.pad12->isVisible());
    QCOMPARE(textColour(m_form->ui.time12), QColor(255, 0, 0));
}

void DisplayTest::coverClickRevealsThe24HourText()
{
    click(m_form->ui.showOnly12);
    click(m_form->ui.rulerSwitch);
    // With the ruler covered, a click on the cover does the same as one on the 24-hour pad, and
    // the cover stays.
    click(m_form->ui.rulerCover);
    QVERIFY(!m_form->ui.pad24->isVisible());
    QCOMPARE(textColour(m_form->ui.time24), QColor(255, 0, 0));
    QVERIFY(m_form->ui.rulerCover->isVisible());
    // Again with the pad already closed and the text navy (both texts in view).
    click(m_form->ui.showBoth);
    // The change of mode redisplayed the time, so the red of the first reveal is gone and the next
    // click has something to show.
    QCOMPARE(textColour(m_form->ui.time24), QColor(0, 0, 128));
    click(m_form->ui.rulerCover);
    QCOMPARE(textColour(m_form->ui.time24), QColor(255, 0, 0));
    QVERIFY(m_form->ui.rulerCover->isVisible());
}

// Builds a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
