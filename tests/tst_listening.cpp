// Listening questions in the window, with an engine that records what it is
// asked to say: the switch, what is said at a question, by replay and by
// key, the card over the given time, and what a class sees after the answer.
#include "formfixture.h"
#include "listencard.h"
#include "options.h"
#include "recordingspeaker.h"

#include <QAccessible>

using namespace Qt::StringLiterals;
using lesson::Notation;

class ListeningTest : public QObject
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

    void switchPlaceNameAndKey();
    void tabReachesTheSwitchAfterTheQuestion();
    void questionIsHeard_data();
    void questionIsHeard();
    void answerShowsTheGivenTime_data();
    void answerShowsTheGivenTime();
    void switchIsLockedDuringAQuestion();
    void cardForAScreenReader();
    void noVoice_data();
    void noVoice();

private:
    // The question button in view, with the next question drawn from `draws`.
    void readyToAsk(std::deque<int> draws)
    {
        m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::move(draws)));
        act(*m_form, u"mode 12; cancel 24; mode both"_s);
        QVERIFY(m_form->ui.askButton->isVisible());
    }
    void pressF3()
    {
        QTest::keyClick(m_form->windowHandle(), Qt::Key_F3);
        // A key shows the check box pressed for a moment before it toggles.
        QTRY_VERIFY(!m_form->ui.listenSwitch->isDown());
    }
    std::unique_ptr<MainWindow> m_form;
    RecordingSpeaker *m_speaker = nullptr;
};

// Beside the question button, over nothing in any mode, named, with F3 and
// a tooltip that says so; off at the start.
void ListeningTest::switchPlaceNameAndKey()
{
    QAbstractButton *s = m_form->ui.listenSwitch;
    QCOMPARE(s->geometry(), QRect(880, 772, 100, 25));
    QCOMPARE(s->text(), u"聽題"_s);
    QVERIFY(s->isVisible() && s->isEnabled() && !s->isChecked());
    QCOMPARE(s->shortcut(), QKeySequence(Qt::Key_F3));
    QVERIFY2(s->toolTip().contains(u"F3"_s), qPrintable(s->toolTip()));
    QVERIFY2(options::helpText().contains(u"F3"_s), qPrintable(options::helpText()));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(s);
    QCOMPARE(a->role(), QAccessible::CheckBox);
    QCOMPARE(a->text(QAccessible::Name), u"聽題"_s);

    readyToAsk({570, 0});
    for (const QString &script : {u"mode both"_s, u"mode 12"_s, u"mode 24"_s, u"ask"_s}) {
        if (script == u"ask"_s)
            click(m_form->ui.askButton);
        else
            act(*m_form, script);
        for (QObject *o : m_form->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != s && w->isVisible() && w->geometry().intersects(s->geometry()))
                QFAIL(qPrintable(u"the switch covers "_s + w->objectName() + u" after "_s + script));
        }
    }
}

void ListeningTest::tabReachesTheSwitchAfterTheQuestion()
{
    readyToAsk({});
    m_form->ui.askButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_form->ui.askButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->ui.listenSwitch);
    QTest::keyClick(m_form->ui.listenSwitch, Qt::Key_Space);
    QVERIFY(m_form->lesson().listening());
    QTest::keyClick(m_form->ui.listenSwitch, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->ui.quitButton);
}

void ListeningTest::questionIsHeard_data()
{
    QTest::addColumn<bool>("english");      // the lesson's language before the question
    QTest::addColumn<QList<int>>("draws");  // minute, direction, language
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<bool>("given12");
    QTest::newRow("24-hour asked, Chinese") << false << QList<int>{570, 0} << u"上午九時三十分"_s << false << true;
    QTest::newRow("24-hour asked, English") << true << QList<int>{1290, 0} << u"nine thirty p.m."_s << true << true;
    QTest::newRow("12-hour asked in Chinese") << true << QList<int>{1290, 1, 0} << u"二十一時三十分"_s << false
                                              << false;
    QTest::newRow("12-hour asked in English") << false << QList<int>{1290, 1, 1} << u"twenty-one thirty"_s << true
                                              << false;
}

// At 出題 the given time is said once, in the lesson's language, under its
// card; its button, its key and a press on the card say it again; the asked
// time is never said.
void ListeningTest::questionIsHeard()
{
    QFETCH(bool, english);
    QFETCH(QList<int>, draws);
    QFETCH(QString, said);
    QFETCH(bool, inEnglish);
    QFETCH(bool, given12);
    if (english)
        click(m_form->ui.english);
    readyToAsk(std::deque<int>(draws.begin(), draws.end()));
    pressF3();
    QVERIFY(m_form->ui.listenSwitch->isChecked());
    QVERIFY(m_speaker->said.isEmpty());

    click(m_form->ui.askButton);
    const auto language = inEnglish ? TextLanguage::English : TextLanguage::Chinese;
    QCOMPARE(m_speaker->said, (QList<std::pair<QString, TextLanguage>>{{said, language}}));

    const Ui::MainWindow &ui = m_form->ui;
    ListenCard *card = given12 ? ui.card12 : ui.card24;
    QLabel *time = given12 ? ui.time12 : ui.time24;
    QAbstractButton *givenSpeak = given12 ? ui.speak12 : ui.speak24;
    QAbstractButton *askedSpeak = given12 ? ui.speak24 : ui.speak12;
    QVERIFY(card->isVisible());
    QCOMPARE(card->geometry(), time->geometry());
    QVERIFY(!time->isVisible());
    QVERIFY((given12 ? ui.pad24 : ui.pad12)->isVisible());
    QVERIFY(ui.rulerCover->isVisible());

    click(givenSpeak);
    QTest::keyClick(m_form->windowHandle(), givenSpeak->shortcut()[0].key());
    QTRY_COMPARE(m_speaker->said.size(), 3);
    click(card); // on its words
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(30, 48)); // on its loudspeaker
    QCOMPARE(m_speaker->said.size(), 5);
    for (const auto &each : std::as_const(m_speaker->said))
        QCOMPARE(each, std::pair(said, language));

    QVERIFY(!askedSpeak->isEnabled());
    click(askedSpeak);
    QTest::keyClick(m_form->windowHandle(), askedSpeak->shortcut()[0].key());
    QTest::qWait(200);
    QCOMPARE(m_speaker->said.size(), 5);
}

void ListeningTest::answerShowsTheGivenTime_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("mark");
    QTest::newRow("right") << u"type 24 0 9 : 3 0"_s << u"submit24"_s << u"tick"_s;
    QTest::newRow("wrong") << u"type 24 1"_s << u"submit24"_s << u"cross"_s;
    QTest::newRow("cancel") << u"type 24 1"_s << u"cancel24"_s << u"none"_s;
    QTest::newRow("reveal") << u""_s << u"pad24"_s << u"none"_s;
}

// After a mark, a cancel or a reveal the card goes and the given time is in
// view beside the answer; the switch stays on for the next question.
void ListeningTest::answerShowsTheGivenTime()
{
    QFETCH(QString, answer);
    QFETCH(QString, press);
    QFETCH(QString, mark);
    readyToAsk({570, 0, 1290, 1, 0});
    pressF3();
    click(m_form->ui.askButton);
    act(*m_form, answer);
    QWidget *pressed = m_form->findChild<QWidget *>(press);
    QTest::mouseClick(pressed, Qt::LeftButton, {}, press == u"pad24"_s ? QPoint(5, 180) : middle(pressed));
    const Ui::MainWindow &ui = m_form->ui;
    QVERIFY(!ui.card12->isVisible());
    QVERIFY(ui.time12->isVisible());
    QCOMPARE(ui.time12->text(), u"上午9時30分"_s);
    const lesson::Mark shown = m_form->lesson().pad(Notation::TwentyFour).mark;
    QCOMPARE(shown == lesson::Mark::Tick ? u"tick"_s : shown == lesson::Mark::Cross ? u"cross"_s : u"none"_s, mark);
    QCOMPARE(m_speaker->said.size(), 1); // nothing more said

    // The closing countdown run out: the next question is heard again.
    if (QTimer *close = m_form->timer(lesson::Timer::Close24); close->isActive())
        QMetaObject::invokeMethod(close, "timeout");
    if (!ui.askButton->isVisible())
        act(*m_form, u"cancel 24"_s); // after a reveal, as a teacher moves on
    QVERIFY(ui.listenSwitch->isChecked());
    click(ui.askButton);
    QVERIFY(ui.card24->isVisible());
    QCOMPARE(m_speaker->said.size(), 2);
    QCOMPARE(m_speaker->said.last().first, u"二十一時三十分"_s);
}

void ListeningTest::switchIsLockedDuringAQuestion()
{
    readyToAsk({570, 0});
    click(m_form->ui.askButton);
    QVERIFY(!m_form->ui.listenSwitch->isEnabled());
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F3);
    QTest::qWait(200);
    QVERIFY(!m_form->lesson().listening());
    QVERIFY(!m_form->ui.card12->isVisible());
    QVERIFY(m_speaker->said.isEmpty()); // a question without the switch says nothing
}

// A reader hears the card as what it is and can press it.
void ListeningTest::cardForAScreenReader()
{
    readyToAsk({570, 0});
    pressF3();
    click(m_form->ui.askButton);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(m_form->ui.card12);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), u"請聽題"_s);
    QCOMPARE(a->text(QAccessible::Description), u"按一下再聽一次"_s);
    QAccessibleActionInterface *action = a->actionInterface();
    QVERIFY(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_speaker->said.size(), 2);
    QCOMPARE(m_speaker->said.last().first, u"上午九時三十分"_s);
}

void ListeningTest::noVoice_data()
{
    QTest::addColumn<bool>("engine");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("missing"); // the language without a voice
    QTest::addColumn<bool>("lostWhileOn");
    QTest::newRow("no engine") << false << false << u""_s << false;
    QTest::newRow("no Chinese voice") << true << false << u"zh"_s << false;
    QTest::newRow("no English voice, English chosen") << true << true << u"en"_s << false;
    QTest::newRow("the voice lost with the switch on") << true << false << u"zh"_s << true;
}

// Without a voice for the lesson's language the switch is off, disabled,
// and says why; a question is read as ever.
void ListeningTest::noVoice()
{
    QFETCH(bool, engine);
    QFETCH(bool, english);
    QFETCH(QString, missing);
    QFETCH(bool, lostWhileOn);
    if (!engine) {
        m_form = showForm();
        m_speaker = nullptr;
    }
    const QString why = u"這台電腦沒有這種語音，不能讀出時間"_s;
    const TextLanguage language = missing == u"en"_s ? TextLanguage::English : TextLanguage::Chinese;
    if (engine) {
        if (lostWhileOn)
            pressF3();
        m_speaker->missing.insert(language, why);
        emit m_speaker->voicesFound();
    }
    if (english)
        click(m_form->ui.english);
    QAbstractButton *s = m_form->ui.listenSwitch;
    QVERIFY(!s->isEnabled());
    QVERIFY(!s->isChecked());
    QCOMPARE(s->toolTip(), engine ? why : speech::noEngine());
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F3);
    QTest::qWait(200);
    QVERIFY(!m_form->lesson().listening());

    readyToAsk({570, 0});
    click(m_form->ui.askButton);
    QVERIFY(!m_form->ui.card12->isVisible());
    QVERIFY(m_form->ui.time12->isVisible());
    QVERIFY(m_form->ui.pad24->isVisible());
    QVERIFY(!m_speaker || m_speaker->said.isEmpty());
}

QTEST_MAIN(ListeningTest)
#include "tst_listening.moc"
