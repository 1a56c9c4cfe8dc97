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
        const QPoint inWindow = m_form->imgTimeLine->mapTo(m_form.get(), QPoint(x, y));
        QTest::mouseClick(m_form->windowHandle(), button, {}, inWindow);
    }
    std::unique_ptr<TForm1> m_form;
};

void DisplayTest::downKeyMovesOneMinute()
{
    QCOMPARE(QApplication::focusWidget(), m_form->timPointer);
    for (int minute = 1; minute <= 3; ++minute) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(m_form->lesson().minute(), minute);
        QCOMPARE(m_form->txt24->caption(), QString::fromStdString(Time24Text(minute)));
        QCOMPARE(m_form->txt12->caption(), QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)));
    }
}

void DisplayTest::wheelOverTheRulerScrolls()
{
    const QPoint overRuler = m_form->paneTimeLine->geometry().center();
    auto wheel = [&](int steps) {
        QWheelEvent event(overRuler, m_form->mapToGlobal(overRuler), {}, QPoint(0, -120 * steps),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_form.get(), &event);
    };
    wheel(1);
    QVERIFY(m_form->lesson().minute() > 0);
    // Under the cover the hidden ruler does not move.
    const int minute = m_form->lesson().minute();
    m_form->cbTimRuler->setChecked(false);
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
    m_form->timPointer->setPosition(position);
    const int pictureTop = m_form->imgTimeLine->y();
    pressRuler(row, button);
    QCOMPARE(m_form->lesson().pressedRow().value_or(-1), row);
    QCOMPARE(m_form->lesson().minute(), minute);
    QCOMPARE(m_form->timIndex->y(), row + pictureTop - 15); // middle on the pressed row
    QCOMPARE(m_form->txt24->caption(), QString::fromStdString(Time24Text(minute)));
    QCOMPARE(m_form->timPointer->position(), position);
    QCOMPARE(m_form->imgTimeLine->y(), pictureTop);
}

void DisplayTest::pressInsideThePointerBoxDoesNothing()
{
    m_form->timPointer->setPosition(100);
    const QRect box = m_form->timIndex->geometry();
    const QPoint inside = m_form->paneTimeLine->mapTo(m_form.get(), box.center());
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, inside);
    QCOMPARE(m_form->lesson().minute(), 100);
    QCOMPARE(m_form->timIndex->geometry(), box);
}

void DisplayTest::scrollingAfterAPressStartsFromTheBar()
{
    m_form->timPointer->setPosition(100);
    pressRuler(30 + 300 + 2); // picture row of minute 300, in view at position 100
    QCOMPARE(m_form->lesson().minute(), 300);
    m_form->timPointer->setFocus();
    QTest::keyClick(m_form->timPointer, Qt::Key_Down);
    QCOMPARE(m_form->lesson().minute(), 101);
    QCOMPARE(m_form->timIndex->y() + 15, m_form->imgTimeLine->y() + 30 + 101);
}

void DisplayTest::bannerGoesAtFirstMoveOrTimer()
{
    QVERIFY(!m_form->paneScroll->isHidden());
    m_form->timPointer->setPosition(1);
    QVERIFY(m_form->paneScroll->isHidden());
    emit m_form->timOFF->onTimer(m_form->timOFF); // later: only stops itself
    QVERIFY(!m_form->timOFF->isEnabled());
    QVERIFY(m_form->paneScroll->isHidden());

    // A fresh window: the timer alone takes the banner away, once.
    m_form = showForm();
    QCOMPARE(m_form->timOFF->interval(), 5000);
    emit m_form->timOFF->onTimer(m_form->timOFF);
    QVERIFY(m_form->paneScroll->isHidden());
    QVERIFY(!m_form->timOFF->isEnabled());
}

void DisplayTest::coverFollowsTheCheckBox()
{
    const QPoint rulerMiddle = m_form->paneTimeLine->geometry().center();
    m_form->cbTimRuler->setChecked(false); // in code, exactly like a click
    QVERIFY(!m_form->paneTimeRuler->isHidden());
    QCOMPARE(m_form->childAt(rulerMiddle), m_form->paneTimeRuler);
    click(m_form->cbTimRuler);
    QVERIFY(m_form->cbTimRuler->isChecked());
    QVERIFY(m_form->paneTimeRuler->isHidden());
    QVERIFY(m_form->paneTimeLine->isAncestorOf(m_form->childAt(rulerMiddle)));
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
    click(mode == "cbOnlyShow24" ? m_form->cbOnlyShow12 : m_form->cbOnlyShow24);
    click(m_form->findChild<TRadioButton *>(mode));
    QCOMPARE(m_form->pane12->isVisible(), pane12Shown);
    QCOMPARE(m_form->pane24->isVisible(), pane24Shown);
    // A shown panel covers its text completely.
    if (pane12Shown)
        QVERIFY(m_form->pane12->geometry().contains(m_form->txt12->geometry()));
    if (pane24Shown)
        QVERIFY(m_form->pane24->geometry().contains(m_form->txt24->geometry()));
    // Each move of the pointer applies the mode again.
    m_form->pane12->hide();
    m_form->pane24->hide();
    m_form->timPointer->setPosition(42);
    QCOMPARE(m_form->pane12->isVisible(), pane12Shown);
    QCOMPARE(m_form->pane24->isVisible(), pane24Shown);
}

void DisplayTest::clickOnCheckedButtonChangesNothing()
{
    m_form->txt12->setFontColor(Qt::red); // Display12 would turn it navy
    click(m_form->cbChin);
    click(m_form->cbShow12and24);
    QCOMPARE(m_form->txt12->fontColor(), QColor(Qt::red));
    QCOMPARE(m_form->boxLanguage->x(), 62);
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
    m_form->timPointer->setPosition(minute);
    const QString text24 = QString::fromStdString(Time24Text(minute)); // a change of language leaves it

    click(m_form->cbEng);
    QVERIFY(m_form->cbEng->isChecked() && !m_form->cbChin->isChecked());
    QCOMPARE(m_form->txt12->caption(), QString::fromStdString(Time12Text(minute, TextLanguage::English)));
    QCOMPARE(m_form->txt12->font().pixelSize(), 85);
    QCOMPARE(m_form->boxLanguage->x(), 246);

    click(m_form->cbChin);
    QCOMPARE(m_form->txt12->caption(), QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)));
    QCOMPARE(m_form->txt12->font().pixelSize(), 64);
    QCOMPARE(m_form->boxLanguage->x(), 62);
    QCOMPARE(m_form->txt24->caption(), text24);
    QCOMPARE(m_form->txt24->font().pixelSize(), 85);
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
        click(m_form->cbEng);
    m_form->timPointer->setPosition(minute);
    const QImage shot = m_form->grab().toImage();
    for (TLabel *label : {m_form->txt12, m_form->txt24}) {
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
    click(m_form->cbOnlyShow12);
    QVERIFY(m_form->pane24->isVisible());
    // A press on a child of the panel is no click of the panel.
    click(m_form->ans24);
    QVERIFY(m_form->pane24->isVisible());
    QTest::mouseClick(m_form->pane24, Qt::LeftButton, {}, QPoint(200, 250));
    QVERIFY(!m_form->pane24->isVisible());
    QCOMPARE(m_form->txt24->fontColor(), QColor(255, 0, 0));

    m_form->timPointer->setPosition(m_form->timPointer->position() + 1);
    QCOMPARE(m_form->txt24->fontColor(), QColor(0, 0, 128));
    QVERIFY(m_form->pane24->isVisible());

    click(m_form->cbOnlyShow24);
    QTest::mouseClick(m_form->pane12, Qt::LeftButton, {}, QPoint(200, 250));
    QVERIFY(!m_form->pane12->isVisible());
    QCOMPARE(m_form->txt12->fontColor(), QColor(255, 0, 0));
}

void DisplayTest::coverClickRevealsThe24HourText()
{
    click(m_form->cbOnlyShow12);
    m_form->cbTimRuler->setChecked(false);
    click(m_form->paneTimeRuler);
    QVERIFY(!m_form->pane24->isVisible());
    QCOMPARE(m_form->txt24->fontColor(), QColor(255, 0, 0));
    QVERIFY(m_form->paneTimeRuler->isVisible());
    // Again, with the panel already hidden: still red.
    m_form->txt24->setFontColor(Qt::black);
    click(m_form->paneTimeRuler);
    QCOMPARE(m_form->txt24->fontColor(), QColor(255, 0, 0));
}

QTEST_MAIN(DisplayTest)
#include "tst_display.moc"
