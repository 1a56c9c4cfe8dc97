// The speak buttons beside the time texts, with an engine that records what
// it is asked to say: their places, names and keys, what they say, and that
// a covered answer is never said.
#include "answerpad.h"
#include "formfixture.h"
#include "options.h"
#include "pointer.h"
#include "recordingspeaker.h"
#include "spokentime.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using lesson::Notation;

class SpeakButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_form = showForm();
        m_speaker = new RecordingSpeaker(m_form.get());
        m_form->setSpeaker(m_speaker);
    }
    void cleanup() { m_form.reset(); }

    void placesNamesAndKeys_data();
    void placesNamesAndKeys();
    void coverNothing();
    void lastInTabOrder();
    void sayTheTextInView_data();
    void sayTheTextInView();
    void coveredTextIsNeverSaid_data();
    void coveredTextIsNeverSaid();
    void coveredBeforeTheKeysClick();
    void coveringCutsSpeechShort();
    void languageWithoutVoice();
    void noEngineLeavesTheLessonAsItWas();

private:
    QAbstractButton *button(const char *name) const
    {
        auto *b = m_form->findChild<QAbstractButton *>(QLatin1String(name));
        Q_ASSERT(b);
        return b;
    }
    std::unique_ptr<MainWindow> m_form;
    RecordingSpeaker *m_speaker = nullptr;
};

void SpeakButtonsTest::placesNamesAndKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("key");
    QTest::newRow("12-hour") << "speak12" << QRect(420, 290, 40, 40) << u"讀出12小時制時間"_s << int(Qt::Key_F2);
    QTest::newRow("24-hour") << "speak24" << QRect(1200, 290, 40, 40) << u"讀出24小時制時間"_s << int(Qt::Key_F4);
}

void SpeakButtonsTest::placesNamesAndKeys()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, accessibleName);
    QFETCH(int, key);
    QAbstractButton *b = button(qPrintable(name));
    QCOMPARE(b->geometry(), place);
    QVERIFY(b->isVisible());
    QVERIFY(b->isEnabled());
    QCOMPARE(b->shortcut(), QKeySequence(key));
    QVERIFY2(b->toolTip().contains(QKeySequence(key).toString()), qPrintable(b->toolTip()));
    QVERIFY2(options::helpText().contains(QKeySequence(key).toString()), qPrintable(options::helpText()));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), accessibleName);
    QVERIFY(b->focusPolicy() & Qt::TabFocus);
}

// Neither button lies over another control of the window, whether the pads
// are closed or open.
void SpeakButtonsTest::coverNothing()
{
    const QList<QAbstractButton *> speak = {m_form->ui.speak12, m_form->ui.speak24};
    for (QAbstractButton *mode : {m_form->ui.showBoth, m_form->ui.showOnly12, m_form->ui.showOnly24}) {
        click(mode);
        for (QAbstractButton *b : speak) {
            for (QObject *o : m_form->children()) {
                auto *w = qobject_cast<QWidget *>(o);
                if (!w || w == b || w->isHidden() || speak.contains(w))
                    continue;
                QVERIFY2(!w->geometry().intersects(b->geometry()),
                         qPrintable(b->objectName() + u" covers "_s + w->objectName()));
            }
        }
    }
}

// Tab reaches the window's controls as it always did, then the two buttons
// and the worksheet's after them, then comes round to the scroll bar again.
void SpeakButtonsTest::lastInTabOrder()
{
    QCOMPARE(QApplication::focusWidget(), m_form->ui.rulerScrollBar);
    QWidgetList reached;
    for (int i = 0; i < 40 && (reached.isEmpty() || QApplication::focusWidget() != m_form->ui.rulerScrollBar); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    QCOMPARE(reached.last(), m_form->ui.rulerScrollBar);
    QVERIFY(reached.size() >= 4);
    QCOMPARE(reached.at(reached.size() - 4), m_form->ui.speak12);
    QCOMPARE(reached.at(reached.size() - 3), m_form->ui.speak24);
    QCOMPARE(reached.at(reached.size() - 2), m_form->ui.worksheetButton);
}

void SpeakButtonsTest::sayTheTextInView_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("said");
    QTest::newRow("Chinese 12-hour, click") << false << 570 << "speak12" << false << u"上午九時三十分"_s;
    QTest::newRow("Chinese 24-hour, F4") << false << 1290 << "speak24" << true << u"二十一時三十分"_s;
    QTest::newRow("English 12-hour, F2") << true << 545 << "speak12" << true << u"nine oh five a.m."_s;
    QTest::newRow("English 24-hour, click") << true << 1290 << "speak24" << false << u"twenty-one thirty"_s;
    QTest::newRow("closing midnight") << true << 1440 << "speak12" << false << u"twelve a.m."_s;
}

void SpeakButtonsTest::sayTheTextInView()
{
    QFETCH(bool, english);
    QFETCH(int, minute);
    QFETCH(QString, name);
    QFETCH(bool, byKey);
    QFETCH(QString, said);
    if (english)
        click(m_form->ui.english);
    act(*m_form, QStringLiteral("scroll %1").arg(minute));
    QAbstractButton *b = button(qPrintable(name));
    if (byKey)
        QTest::keyClick(m_form->windowHandle(), b->shortcut()[0].key());
    else
        click(b);
    // A key shows the button pressed for a moment, as Qt does, and then clicks it.
    QTRY_COMPARE(m_speaker->said.size(), 1);
    QCOMPARE(m_speaker->said.first().first, said);
    QCOMPARE(m_speaker->said.first().second, english ? TextLanguage::English : TextLanguage::Chinese);
}

void SpeakButtonsTest::coveredTextIsNeverSaid_data()
{
    QTest::addColumn<bool>("only12");
    QTest::addColumn<QString>("covered");
    QTest::addColumn<QString>("inView");
    QTest::newRow("only 12-hour shown") << true << "speak24" << "speak12";
    QTest::newRow("only 24-hour shown") << false << "speak12" << "speak24";
}

// While a pad covers its text, the text's button is disabled, says why, and
// neither a click nor its key says anything; once the pad is pressed away
// the text is in view and can be said.
void SpeakButtonsTest::coveredTextIsNeverSaid()
{
    QFETCH(bool, only12);
    QFETCH(QString, covered);
    QFETCH(QString, inView);
    click(only12 ? m_form->ui.showOnly12 : m_form->ui.showOnly24);
    QAbstractButton *b = button(qPrintable(covered));
    QVERIFY(!b->isEnabled());
    QVERIFY2(b->toolTip().contains(u"蓋著"_s), qPrintable(b->toolTip()));
    click(b);
    QTest::keyClick(m_form->windowHandle(), b->shortcut()[0].key());
    QVERIFY(!b->isDown()); // no click on its way either
    QVERIFY(m_speaker->said.isEmpty());
    QVERIFY(button(qPrintable(inView))->isEnabled());

    // A press on the pad beside its texts and tiles reveals the answer.
    AnswerPad *pad = covered == u"speak12"_s ? m_form->ui.pad12 : m_form->ui.pad24;
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, pad->mapTo(m_form.get(), QPoint(5, 180)));
    QVERIFY(b->isEnabled());
    click(b);
    QCOMPARE(m_speaker->said.size(), 1);
}

// A key shows its button pressed for a moment before it clicks; a question
// that covers the text in that moment leaves the click nothing to say.
void SpeakButtonsTest::coveredBeforeTheKeysClick()
{
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{90, 0, 0}));
    click(m_form->ui.showOnly24);
    click(m_form->ui.cancel12); // the question button comes into view
    QAbstractButton *b = m_form->ui.speak24;
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F4);
    QVERIFY(b->isDown());
    click(m_form->ui.askButton); // 24-hour answer asked: its text covered
    QVERIFY(m_form->lesson().pad(Notation::TwentyFour).open);
    QVERIFY(clicked.wait(1000));
    QVERIFY(m_speaker->said.isEmpty());
}

// A question covering the text being said cuts it short.
void SpeakButtonsTest::coveringCutsSpeechShort()
{
    click(m_form->ui.speak24);
    emit m_speaker->speakingChanged(true);
    QCOMPARE(m_speaker->stops, 0);
    click(m_form->ui.showOnly12);
    QCOMPARE(m_speaker->stops, 1);
    // What is still in view goes on being said.
    click(m_form->ui.showBoth);
    click(m_form->ui.speak12);
    click(m_form->ui.showOnly12);
    QCOMPARE(m_speaker->stops, 1);
}

void SpeakButtonsTest::languageWithoutVoice()
{
    m_speaker->missing.insert(TextLanguage::English, u"這台電腦沒有英文語音，不能讀出時間"_s);
    emit m_speaker->voicesFound();
    QVERIFY(m_form->ui.speak12->isEnabled());
    click(m_form->ui.english);
    for (QAbstractButton *b : {m_form->ui.speak12, m_form->ui.speak24}) {
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->toolTip(), m_speaker->missing.value(TextLanguage::English));
    }
    click(m_form->ui.chinese);
    QVERIFY(m_form->ui.speak24->isEnabled());
}

// Without an engine the buttons are disabled and say why; the lesson runs
// as ever.
void SpeakButtonsTest::noEngineLeavesTheLessonAsItWas()
{
    m_form = showForm();
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{90, 0, 0}));
    for (QAbstractButton *b : {m_form->ui.speak12, m_form->ui.speak24}) {
        QVERIFY(!b->isEnabled());
        QCOMPARE(b->toolTip(), speech::noEngine());
    }
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F2);
    // A press on the ruler at 10:00's line.
    const QPoint tenOClock = m_form->ui.rulerPicture->mapTo(m_form.get(), QPoint(100, ruler::TopMargin + 600));
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, tenOClock);
    QCOMPARE(m_form->ui.time24->text(), u"10:00"_s);
    click(m_form->ui.showOnly12);
    click(m_form->ui.cancel24);
    QVERIFY(m_form->ui.askButton->isVisible());
    click(m_form->ui.askButton);
    QVERIFY(m_form->lesson().pad(Notation::TwentyFour).open || m_form->lesson().pad(Notation::Twelve).open);
    QVERIFY(!m_form->ui.speak12->isEnabled());
}

QTEST_MAIN(SpeakButtonsTest)
#include "tst_speakbuttons.moc"
