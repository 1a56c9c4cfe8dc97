// The live display: scrolling and presses on the ruler, the banner and the
// cover, display modes, language and the reveal, driven through the window.
#include "formfixture.h"
#include "pointer.h"
#include "timetext.h"

#include <QSignalSpy>

class DisplayTest : public QObject
{
    Q_OBJECT

private slots:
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
    // A press on the ruler picture at picture row y, through the window.
    void pressRuler(int y, Qt::MouseButton button = Qt::LeftButton, int x = 30)
    {
        const QPoint inWindow = m_form->ui.rulerPicture->mapTo(m_form.get(), QPoint(x, y));
        QTest::mouseClick(m_form->windowHandle(), button, {}, inWindow);
    }
    std::unique_ptr<MainWindow> m_form;
};

void DisplayTest::downKeyMovesOneMinute()
{
    QCOMPARE(QApplication::focusWidget(), m_form->ui.rulerScrollBar);
    for (int minute = 1; minute <= 3; ++minute) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(m_form->lesson().minute(), minute);
        QCOMPARE(m_form->ui.text24->caption(), QString::fromStdString(Time24Text(minute)));
        QCOMPARE(m_form->ui.text12->caption(), QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)));
    }
}

void DisplayTest::wheelOverTheRulerScrolls()
{
    const QPoint overRuler = m_form->ui.rulerPanel->geometry().center();
    auto wheel = [&](int steps) {
        QWheelEvent event(overRuler, m_form->mapToGlobal(overRuler), {}, QPoint(0, -120 * steps),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_form.get(), &event);
    };
    wheel(1);
    QVERIFY(m_form->lesson().minute() > 0);
    // Under the cover the hidden ruler does not move.
    const int minute = m_form->lesson().minute();
    m_form->ui.rulerSwitch->setChecked(false);
    wheel(1);
    QCOMPARE(m_form->lesson().minute(), minute);
}

void DisplayTest::pressOnTheRuler_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("minute");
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
    m_form->ui.rulerScrollBar->setPosition(position);
    const int pictureTop = m_form->ui.rulerPicture->y();
    pressRuler(row, button);
    QCOMPARE(m_form->lesson().pressedRow().value_or(-1), row);
    QCOMPARE(m_form->lesson().minute(), minute);
    QCOMPARE(m_form->ui.pointerBox->y(), row + pictureTop - 15); // middle on the pressed row
    QCOMPARE(m_form->ui.text24->caption(), QString::fromStdString(Time24Text(minute)));
    QCOMPARE(m_form->ui.rulerScrollBar->position(), position);
    QCOMPARE(m_form->ui.rulerPicture->y(), pictureTop);
}

void DisplayTest::pressInsideThePointerBoxDoesNothing()
{
    m_form->ui.rulerScrollBar->setPosition(100);
    const QRect box = m_form->ui.pointerBox->geometry();
    const QPoint inside = m_form->ui.rulerPanel->mapTo(m_form.get(), box.center());
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, inside);
    QCOMPARE(m_form->lesson().minute(), 100);
    QCOMPARE(m_form->ui.pointerBox->geometry(), box);
}

void DisplayTest::scrollingAfterAPressStartsFromTheBar()
{
    m_form->ui.rulerScrollBar->setPosition(100);
    pressRuler(30 + 300 + 2); // picture row of minute 300, in view at position 100
    QCOMPARE(m_form->lesson().minute(), 300);
    m_form->ui.rulerScrollBar->setFocus();
    QTest::keyClick(m_form->ui.rulerScrollBar, Qt::Key_Down);
    QCOMPARE(m_form->lesson().minute(), 101);
    QCOMPARE(m_form->ui.pointerBox->y() + 15, m_form->ui.rulerPicture->y() + 30 + 101);
}

void DisplayTest::bannerGoesAtFirstMoveOrTimer()
{
    QVERIFY(!m_form->ui.scrollBanner->isHidden());
    m_form->ui.rulerScrollBar->setPosition(1);
    QVERIFY(m_form->ui.scrollBanner->isHidden());
    QMetaObject::invokeMethod(m_form->timer(lesson::Timer::Banner), "timeout"); // later: only stops itself
    QVERIFY(!m_form->timer(lesson::Timer::Banner)->isActive());
    QVERIFY(m_form->ui.scrollBanner->isHidden());

    // A fresh window: the timer alone takes the banner away, once.
    m_form = showForm();
    QCOMPARE(m_form->timer(lesson::Timer::Banner)->interval(), 5000);
    QMetaObject::invokeMethod(m_form->timer(lesson::Timer::Banner), "timeout");
    QVERIFY(m_form->ui.scrollBanner->isHidden());
    QVERIFY(!m_form->timer(lesson::Timer::Banner)->isActive());
}

void DisplayTest::coverFollowsTheCheckBox()
{
    const QPoint rulerMiddle = m_form->ui.rulerPanel->geometry().center();
    m_form->ui.rulerSwitch->setChecked(false); // in code, exactly like a click
    QVERIFY(!m_form->ui.rulerCover->isHidden());
    QCOMPARE(m_form->childAt(rulerMiddle), m_form->ui.rulerCover);
    click(m_form->ui.rulerSwitch);
    QVERIFY(m_form->ui.rulerSwitch->isChecked());
    QVERIFY(m_form->ui.rulerCover->isHidden());
    QVERIFY(m_form->ui.rulerPanel->isAncestorOf(m_form->childAt(rulerMiddle)));
}

void DisplayTest::displayModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("pane12Shown");
    QTest::addColumn<bool>("pane24Shown");
    QTest::newRow("only 12-hour") << "cbOnlyShow12" << false << true;
    QTest::newRow("only 24-hour") << "cbOnlyShow24" << true << false;
    QTest::newRow("both") << "cbShow12and24" << false << false;
}

void DisplayTest::displayModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, pane12Shown);
    QFETCH(bool, pane24Shown);
    // Start from the other single mode so that every row is a real change.
    click(mode == "cbOnlyShow24" ? m_form->ui.showOnly12 : m_form->ui.showOnly24);
    click(m_form->findChild<TRadioButton *>(mode));
    QCOMPARE(m_form->ui.pad12.panel->isVisible(), pane12Shown);
    QCOMPARE(m_form->ui.pad24.panel->isVisible(), pane24Shown);
    // A shown panel covers its text completely.
    if (pane12Shown)
        QVERIFY(m_form->ui.pad12.panel->geometry().contains(m_form->ui.text12->geometry()));
    if (pane24Shown)
        QVERIFY(m_form->ui.pad24.panel->geometry().contains(m_form->ui.text24->geometry()));
    // Each move of the pointer applies the mode again.
    m_form->ui.pad12.panel->hide();
    m_form->ui.pad24.panel->hide();
    m_form->ui.rulerScrollBar->setPosition(42);
    QCOMPARE(m_form->ui.pad12.panel->isVisible(), pane12Shown);
    QCOMPARE(m_form->ui.pad24.panel->isVisible(), pane24Shown);
}

void DisplayTest::clickOnCheckedButtonChangesNothing()
{
    m_form->ui.text12->setFontColor(Qt::red); // a redisplay would turn it navy
    click(m_form->ui.chinese);
    click(m_form->ui.showBoth);
    QCOMPARE(m_form->ui.text12->fontColor(), QColor(Qt::red));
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
    m_form->ui.rulerScrollBar->setPosition(minute);
    const QString text24 = QString::fromStdString(Time24Text(minute)); // a change of language leaves it

    click(m_form->ui.english);
    QVERIFY(m_form->ui.english->isChecked() && !m_form->ui.chinese->isChecked());
    QCOMPARE(m_form->ui.text12->caption(), QString::fromStdString(Time12Text(minute, TextLanguage::English)));
    QCOMPARE(m_form->ui.text12->font().pixelSize(), 85);
    QCOMPARE(m_form->ui.languageFrame->x(), 246);

    click(m_form->ui.chinese);
    QCOMPARE(m_form->ui.text12->caption(), QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)));
    QCOMPARE(m_form->ui.text12->font().pixelSize(), 64);
    QCOMPARE(m_form->ui.languageFrame->x(), 62);
    QCOMPARE(m_form->ui.text24->caption(), text24);
    QCOMPARE(m_form->ui.text24->font().pixelSize(), 85);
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
    m_form->ui.rulerScrollBar->setPosition(minute);
    const QImage shot = m_form->grab().toImage();
    for (TLabel *label : {m_form->ui.text12, m_form->ui.text24}) {
        const QRect r = label->geometry();
        int navy = 0, left = r.right(), right = r.left();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixelColor(x, y) == QColor(0, 0, 128)) {
                    ++navy;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(navy > 1000, qPrintable(label->objectName()));
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->caption());
        QVERIFY2(qAbs((right - left) - textWidth) < textWidth / 8, qPrintable(label->objectName()));
        // Centred within the label.
        QVERIFY(qAbs((left + right) / 2 - r.center().x()) < 8);
    }
}

void DisplayTest::revealTurnsTextRedUntilNextRedisplay()
{
    click(m_form->ui.showOnly12);
    QVERIFY(m_form->ui.pad24.panel->isVisible());
    // A press on a child of the panel is no click of the panel.
    click(m_form->ui.pad24.answer);
    QVERIFY(m_form->ui.pad24.panel->isVisible());
    QTest::mouseClick(m_form->ui.pad24.panel, Qt::LeftButton, {}, QPoint(200, 250));
    QVERIFY(!m_form->ui.pad24.panel->isVisible());
    QCOMPARE(m_form->ui.text24->fontColor(), QColor(255, 0, 0));

    m_form->ui.rulerScrollBar->setPosition(m_form->ui.rulerScrollBar->position() + 1);
    QCOMPARE(m_form->ui.text24->fontColor(), QColor(0, 0, 128));
    QVERIFY(m_form->ui.pad24.panel->isVisible());

    click(m_form->ui.showOnly24);
    QTest::mouseClick(m_form->ui.pad12.panel, Qt::LeftButton, {}, QPoint(200, 250));
    QVERIFY(!m_form->ui.pad12.panel->isVisible());
    QCOMPARE(m_form->ui.text12->fontColor(), QColor(255, 0, 0));
}

void DisplayTest::coverClickRevealsThe24HourText()
{
    click(m_form->ui.showOnly12);
    m_form->ui.rulerSwitch->setChecked(false);
    click(m_form->ui.rulerCover);
    QVERIFY(!m_form->ui.pad24.panel->isVisible());
    QCOMPARE(m_form->ui.text24->fontColor(), QColor(255, 0, 0));
    QVERIFY(m_form->ui.rulerCover->isVisible());
    // Again, with the panel already hidden: still red.
    m_form->ui.text24->setFontColor(Qt::black);
    click(m_form->ui.rulerCover);
    QCOMPARE(m_form->ui.text24->fontColor(), QColor(255, 0, 0));
}

QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
