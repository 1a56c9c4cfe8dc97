// The exercise: building answers from tiles, marking, closing the panel,
// cancelling, the empty-answer message, and setting questions.
#include "answer.h"
#include "formfixture.h"
#include "question.h"
#include "timetext.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

using exercise::Direction;

class ExerciseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void marking_data();
    void marking();
    void tilesReplaceThenAppend();
    void fullCycle_data();
    void fullCycle();
    void delOnEitherPadResetsBoth();
    void emptyAnswerShowsMessageAndChangesNothing();
    void questionDrawsInOrderAndLocksTheWindow_data();
    void questionDrawsInOrderAndLocksTheWindow();
    void questionStartsClean();
    void drawsAreUniformAndNeverTheClosingMidnight();
    void hintHasItsWordsAfterEarlierHintRanOut();
    void newQuestionStopsAnEarlier24HourTimer();
    void stateTable_data();
    void stateTable();

private:
    // Cancel an answer in a single-notation mode: the way the question button
    // first comes into view.
    void bringUpQuestionButton();
    void ask(std::deque<int> draws, std::vector<int> *ranges = nullptr);
    void enterTiles(TPanel *pane, const QStringList &captions);
    void fire(QTimer *timer);
    TLabel *tile(TPanel *pane, const QString &caption);

    std::unique_ptr<MainWindow> m_form;
};

void ExerciseTest::init()
{
    m_form = showForm();
}

void ExerciseTest::bringUpQuestionButton()
{
    click(m_form->ui.showOnly12);
    click(m_form->ui.pad24.cancel);
    QVERIFY(m_form->ui.askButton->isVisible());
}

void ExerciseTest::ask(std::deque<int> draws, std::vector<int> *ranges)
{
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::move(draws), ranges));
    if (m_form->ui.askButton->isHidden())
        bringUpQuestionButton();
    click(m_form->ui.askButton);
}

TLabel *ExerciseTest::tile(TPanel *pane, const QString &caption)
{
    for (TLabel *label : pane->findChildren<TLabel *>()) {
        if (label->caption() == caption && label->fillColor())
            return label;
    }
    return nullptr;
}

void ExerciseTest::enterTiles(TPanel *pane, const QStringList &captions)
{
    for (const QString &caption : captions) {
        TLabel *t = tile(pane, caption);
        QVERIFY2(t, qPrintable(caption));
        click(t);
    }
}

void ExerciseTest::fire(QTimer *timer)
{
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

void ExerciseTest::marking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<bool>("right");
    auto t24 = [](int m) { return QString::fromStdString(Time24Text(m)); };
    auto zh = [](int m) { return QString::fromStdString(Time12Text(m, TextLanguage::Chinese)); };
    auto en = [](int m) { return QString::fromStdString(Time12Text(m, TextLanguage::English)); };

    const struct { int minute; const char16_t *h24, *chinese, *english; } examples[] = {
        {0, u"00:00", u"上午12時0分", u"12:00a.m."},
        {545, u"09:05", u"上午9時5分", u"9:05a.m."},
        {750, u"12:30", u"下午12時30分", u"12:30p.m."},
        {1439, u"23:59", u"下午11時59分", u"11:59p.m."},
    };
    for (const auto &e : examples) {
        QTest::addRow("%d 24-hour", e.minute) << QString::fromUtf16(e.h24) << t24(e.minute) << true;
        QTest::addRow("%d Chinese", e.minute) << QString::fromUtf16(e.chinese) << zh(e.minute) << true;
        QTest::addRow("%d English", e.minute) << QString::fromUtf16(e.english) << en(e.minute) << true;
    }
    QTest::newRow("no leading zero in 24-hour") << "9:05" << t24(545) << false;
    QTest::newRow("leading zeros in Chinese") << u"上午09時05分"_s << zh(545) << false;
    QTest::newRow("leading zero in English") << "09:05a.m." << en(545) << false;
    QTest::newRow("wrong half of the day") << u"下午9時5分"_s << zh(545) << false;
    QTest::newRow("English with a space") << "9:05 a.m." << en(545) << false;
    QTest::newRow("noon is not 0") << "0:30p.m." << en(750) << false;
    QTest::newRow("24:00 is 00:00") << "24:00" << t24(1440) << false;
}

void ExerciseTest::marking()
{
    QFETCH(QString, answer);
    QFETCH(QString, correct);
    QFETCH(bool, right);
    QCOMPARE(exercise::isCorrect(answer.toStdString(), correct.toStdString()), right);
}

void ExerciseTest::tilesReplaceThenAppend()
{
    QCOMPARE(exercise::appendTile("?", "0"), std::string("0"));
    QCOMPARE(exercise::appendTile("09:0", "5"), std::string("09:05"));
    QCOMPARE(exercise::appendTile("9:05", "a.m."), std::string("9:05a.m."));
    QVERIFY(exercise::isEmptyAnswer("?"));
    QVERIFY(!exercise::isEmptyAnswer("??"));
    QVERIFY(!exercise::isEmptyAnswer(""));
}

void ExerciseTest::fullCycle_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<bool>("right");

    QTest::newRow("24-hour answer, right") << QList<int>{545, 0} << QStringList{"0", "9", ":", "0", "5"} << true;
    QTest::newRow("24-hour answer, wrong") << QList<int>{545, 0} << QStringList{"9", ":", "0", "5"} << false;
    QTest::newRow("Chinese answer, right") << QList<int>{750, 1, 0}
                                           << QStringList{u"下午"_s, "1", "2", u"時"_s, "3", "0", u"分"_s} << true;
    QTest::newRow("English answer, right") << QList<int>{1439, 1, 1}
                                           << QStringList{"1", "1", ":", "5", "9", "p.m."} << true;
    QTest::newRow("English answer, wrong half") << QList<int>{0, 1, 1}
                                                << QStringList{"1", "2", ":", "0", "0", "p.m."} << false;
}

void ExerciseTest::fullCycle()
{
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, tiles);
    QFETCH(bool, right);

    ask(std::deque<int>(draws.begin(), draws.end()));
    const bool ask24 = draws.at(1) == 0;
    TPanel *pane = ask24 ? m_form->ui.pad24.panel : m_form->ui.pad12.panel;
    TLabel *answer = ask24 ? m_form->ui.pad24.answer : m_form->ui.pad12.answer;
    TLabel *text = ask24 ? m_form->ui.text24 : m_form->ui.text12;
    TLabel *result = ask24 ? m_form->ui.pad24.mark : m_form->ui.pad12.mark;
    TLabel *hint = ask24 ? m_form->ui.hint24 : m_form->ui.hint12;
    QTimer *timer = ask24 ? m_form->timer(lesson::Timer::Close24) : m_form->timer(lesson::Timer::Close12);
    TButton *okay = ask24 ? m_form->ui.pad24.submit : m_form->ui.pad12.submit;

    QVERIFY(pane->isVisible());
    QCOMPARE(m_form->ui.questionArrow->caption().at(0).unicode() & 0xFF, ask24 ? 0xF0 : 0xEF);
    enterTiles(pane, tiles);
    QCOMPARE(answer->caption(), tiles.join(QString()));
    click(okay);

    QCOMPARE(pane->height(), okay->y() - 2);
    QVERIFY(pane->isVisible()); // still covering, now without the pad
    QVERIFY(m_form->ui.questionArrow->isHidden());
    QVERIFY(m_form->ui.rulerSwitch->isChecked() && m_form->ui.rulerSwitch->isEnabled());
    QVERIFY(m_form->ui.rulerCover->isHidden());
    QVERIFY(m_form->ui.chinese->isEnabled() && m_form->ui.english->isEnabled());
    QCOMPARE(result->caption().at(0).unicode() & 0xFF, right ? 0xFC : 0xFB);
    const QColor mark = right ? QColor(0, 0, 255) : QColor(255, 0, 0);
    QCOMPARE(result->fontColor(), mark);
    QCOMPARE(text->fontColor(), mark);
    QCOMPARE(hint->isHidden(), right);
    QCOMPARE(m_form->timer(lesson::Timer::Hint)->isActive(), !right);
    QCOMPARE(timer->interval(), 2500);
    QVERIFY(timer->remainingTime() > 2000); // a fresh countdown

    fire(timer);
    QVERIFY(!timer->isActive());
    QVERIFY(pane->isHidden());
    QVERIFY(m_form->ui.askButton->isVisible());
    QCOMPARE(QApplication::focusWidget(), m_form->ui.askButton);
    QCOMPARE(text->fontColor(), mark); // revealed in its colour
    if (!right) {
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->caption(), QStringLiteral("正確答案"));
        fire(m_form->timer(lesson::Timer::Hint));
        QCOMPARE(hint->caption(), QString());
        QVERIFY(!m_form->timer(lesson::Timer::Hint)->isActive());
    }
}

void ExerciseTest::delOnEitherPadResetsBoth()
{
    for (TLabel *del : {m_form->ui.pad12.del, m_form->ui.pad24.del}) {
        m_form->ui.pad12.answer->setCaption(QStringLiteral("12:"));
        m_form->ui.pad24.answer->setCaption(QStringLiteral("09"));
        click(m_form->ui.showOnly12);
        click(m_form->ui.showOnly24); // both pads have been in view; only one is now
        del->parentWidget()->show();
        click(del);
        QCOMPARE(m_form->ui.pad12.answer->caption(), QStringLiteral("?"));
        QCOMPARE(m_form->ui.pad24.answer->caption(), QStringLiteral("?"));
    }
}

void ExerciseTest::emptyAnswerShowsMessageAndChangesNothing()
{
    ask({100, 0});
    const bool rulerLocked = !m_form->ui.rulerSwitch->isEnabled();
    QString text;
    int buttons = 0;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        buttons = box->buttons().size();
        modal = box->isModal();
        box->accept();
    });
    click(m_form->ui.pad24.submit);
    QCOMPARE(text, QStringLiteral("錯誤：未輸入足夠資料"));
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    // Nothing else changed: the pad is open, the question still locked.
    QCOMPARE(m_form->ui.pad24.panel->height(), 410);
    QVERIFY(m_form->ui.pad24.panel->isVisible());
    QCOMPARE(m_form->ui.pad24.mark->caption(), QString());
    QCOMPARE(!m_form->ui.rulerSwitch->isEnabled(), rulerLocked);
    QVERIFY(!m_form->ui.chinese->isEnabled());
    QVERIFY(m_form->ui.questionArrow->isVisible());
    QVERIFY(!m_form->timer(lesson::Timer::Close24)->isActive());
    QCOMPARE(m_form->ui.text24->fontColor(), QColor(0, 0, 128));
    // Closing the box did not count as a new activation of the window.
    m_form->ui.pad24.mark->setCaption(QStringLiteral("x"));
    QTest::qWait(10);
    QCOMPARE(m_form->ui.pad24.mark->caption(), QStringLiteral("x"));
}

void ExerciseTest::questionDrawsInOrderAndLocksTheWindow_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("glyph");
    QTest::newRow("ask 24-hour keeps the language") << QList<int>{1000, 0} << QList<int>{1440, 2}
                                                    << "cbOnlyShow12" << false << 0xF0;
    QTest::newRow("ask 12-hour in Chinese") << QList<int>{1000, 1, 0} << QList<int>{1440, 2, 2}
                                            << "cbOnlyShow24" << false << 0xEF;
    QTest::newRow("ask 12-hour in English") << QList<int>{1000, 1, 1} << QList<int>{1440, 2, 2}
                                            << "cbOnlyShow24" << true << 0xEF;
}

void ExerciseTest::questionDrawsInOrderAndLocksTheWindow()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, ranges);
    QFETCH(QString, mode);
    QFETCH(bool, english);
    QFETCH(int, glyph);

    std::vector<int> asked;
    ask(std::deque<int>(draws.begin(), draws.end()), &asked);
    QCOMPARE(QList<int>(asked.begin(), asked.end()), ranges);
    QCOMPARE(m_form->ui.rulerScrollBar->position(), 1000);
    QCOMPARE(m_form->lesson().minute(), 1000);
    QVERIFY(m_form->findChild<TRadioButton *>(mode)->isChecked());
    QCOMPARE(m_form->ui.english->isChecked(), english);
    QCOMPARE(m_form->ui.languageFrame->x(), english ? 246 : 62);
    QCOMPARE(m_form->ui.text12->caption(), QString::fromStdString(
                 Time12Text(1000, english ? TextLanguage::English : TextLanguage::Chinese)));
    QCOMPARE(m_form->ui.questionArrow->caption().at(0).unicode() & 0xFF, glyph);

    // The ruler is covered and locked, the language locked, the arrow on top.
    QVERIFY(!m_form->ui.rulerSwitch->isChecked() && !m_form->ui.rulerSwitch->isEnabled());
    QCOMPARE(m_form->childAt(m_form->ui.rulerPanel->geometry().topLeft() + QPoint(5, 5)), m_form->ui.rulerCover);
    QCOMPARE(m_form->childAt(m_form->ui.questionArrow->geometry().center()), m_form->ui.questionArrow);
    QVERIFY(!m_form->ui.chinese->isEnabled() && !m_form->ui.english->isEnabled());
    QVERIFY(m_form->ui.askButton->isHidden());
    QVERIFY(m_form->ui.showBoth->isEnabled()); // modes stay free
    QVERIFY(m_form->ui.scrollBanner->isHidden());
}

void ExerciseTest::questionStartsClean()
{
    ask({545, 0});
    enterTiles(m_form->ui.pad24.panel, {"1"});
    click(m_form->ui.pad24.submit);
    fire(m_form->timer(lesson::Timer::Close24));
    m_form->ui.pad12.answer->setCaption(QStringLiteral("9"));

    ask({545, 1, 0}); // the same minute: no change event, the direct call still runs
    QCOMPARE(m_form->ui.pad12.panel->height(), 410);
    QCOMPARE(m_form->ui.pad24.panel->height(), 410);
    QCOMPARE(m_form->ui.pad12.answer->caption(), QStringLiteral("?"));
    QCOMPARE(m_form->ui.pad24.answer->caption(), QStringLiteral("?"));
    QCOMPARE(m_form->ui.pad12.mark->caption(), QString());
    QCOMPARE(m_form->ui.pad24.mark->caption(), QString());
    QCOMPARE(m_form->ui.text24->fontColor(), QColor(0, 0, 128));
    QVERIFY(m_form->ui.pad12.panel->isVisible() && m_form->ui.pad24.panel->isHidden());
    QVERIFY(!m_form->timer(lesson::Timer::Hint)->isActive());
}

void ExerciseTest::drawsAreUniformAndNeverTheClosingMidnight()
{
    exercise::ClockSeededRandom random(20261215);
    const int n = 40000;
    int ask12 = 0, english = 0, maxMinute = 0;
    int quarters[4] = {};
    for (int i = 0; i < n; ++i) {
        const exercise::Question q = exercise::drawQuestion(random, 1440);
        QVERIFY(q.minute >= 0 && q.minute < 1440);
        maxMinute = std::max(maxMinute, q.minute);
        ++quarters[q.minute / 360];
        if (q.direction == Direction::Ask12) {
            ++ask12;
            QVERIFY(q.language.has_value());
            english += *q.language == TextLanguage::English;
        } else {
            QVERIFY(!q.language.has_value());
        }
    }
    QCOMPARE(maxMinute, 1439);
    QVERIFY(qAbs(ask12 - n / 2) < n / 50);
    QVERIFY(qAbs(english - ask12 / 2) < n / 50);
    for (int q : quarters)
        QVERIFY(qAbs(q - n / 4) < n / 50);
    // Two sources made one after the other draw differently.
    exercise::ClockSeededRandom a, b;
    QTest::qWait(2);
    std::vector<int> da, db;
    for (int i = 0; i < 8; ++i) {
        da.push_back(a.next(1440));
        db.push_back(b.next(1440));
    }
    QVERIFY(da != db);
}

void ExerciseTest::hintHasItsWordsAfterEarlierHintRanOut()
{
    for (int round = 0; round < 2; ++round) {
        ask({545, 0});
        enterTiles(m_form->ui.pad24.panel, {"1"});
        click(m_form->ui.pad24.submit);
        fire(m_form->timer(lesson::Timer::Close24));
        QCOMPARE(m_form->ui.hint24->caption(), QStringLiteral("正確答案"));
        QVERIFY(m_form->ui.hint24->isVisible());
        fire(m_form->timer(lesson::Timer::Hint));
        QCOMPARE(m_form->ui.hint24->caption(), QString());
    }
}

void ExerciseTest::newQuestionStopsAnEarlier24HourTimer()
{
    ask({545, 0});
    enterTiles(m_form->ui.pad24.panel, {"1"});
    click(m_form->ui.pad24.submit); // marked wrong: time24 and the hint are running
    QVERIFY(m_form->timer(lesson::Timer::Close24)->isActive());
    m_form->ui.hint24->show();
    // The pupil opens the other pad and cancels there: the question button
    // shows while time24 still counts.
    click(m_form->ui.showOnly24);
    click(m_form->ui.pad12.cancel);
    ask({100, 0});
    QVERIFY(!m_form->timer(lesson::Timer::Close24)->isActive());
    QVERIFY(m_form->ui.hint24->isHidden());
    QVERIFY(m_form->ui.pad24.panel->isVisible());
}

enum class State { NoQuestion, QuestionOpen, Marked, Revealed, Cancelled };

void ExerciseTest::stateTable_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("nextShown");
    QTest::addColumn<bool>("arrowShown");
    QTest::addColumn<bool>("languageEnabled");
    QTest::addColumn<bool>("rulerBoxEnabled");
    QTest::addColumn<bool>("rulerBoxChecked");
    QTest::addColumn<bool>("coverShown");
    QTest::newRow("no question") << State::NoQuestion << false << false << true << true << true << false;
    QTest::newRow("question open") << State::QuestionOpen << false << true << false << false << false << true;
    QTest::newRow("marked") << State::Marked << false << false << true << true << true << false;
    QTest::newRow("revealed") << State::Revealed << true << false << true << true << true << false;
    QTest::newRow("cancelled") << State::Cancelled << true << false << true << true << true << false;
}

void ExerciseTest::stateTable()
{
    QFETCH(State, state);
    QFETCH(bool, nextShown);
    QFETCH(bool, arrowShown);
    QFETCH(bool, languageEnabled);
    QFETCH(bool, rulerBoxEnabled);
    QFETCH(bool, rulerBoxChecked);
    QFETCH(bool, coverShown);

    if (state != State::NoQuestion) {
        ask({545, 1, 1});
        if (state == State::Marked || state == State::Revealed) {
            enterTiles(m_form->ui.pad12.panel, {"9", ":", "0", "5", "a.m."});
            click(m_form->ui.pad12.submit);
        }
        if (state == State::Revealed)
            fire(m_form->timer(lesson::Timer::Close12));
        if (state == State::Cancelled)
            click(m_form->ui.pad12.cancel);
    }
    QCOMPARE(m_form->ui.askButton->isVisible(), nextShown);
    QCOMPARE(m_form->ui.questionArrow->isVisible(), arrowShown);
    QCOMPARE(m_form->ui.chinese->isEnabled(), languageEnabled);
    QCOMPARE(m_form->ui.english->isEnabled(), languageEnabled);
    QCOMPARE(m_form->ui.rulerSwitch->isEnabled(), rulerBoxEnabled);
    QCOMPARE(m_form->ui.rulerSwitch->isChecked(), rulerBoxChecked);
    QCOMPARE(m_form->ui.rulerCover->isVisible(), coverShown);
    QVERIFY(m_form->ui.askButton->isEnabled());
    if (state == State::Cancelled) {
        QVERIFY(m_form->ui.pad12.panel->isHidden());
        QCOMPARE(m_form->ui.pad12.answer->caption(), QStringLiteral("?"));
        QCOMPARE(m_form->ui.text12->fontColor(), QColor(0, 0, 128));
        QVERIFY(QApplication::focusWidget() != m_form->ui.askButton);
    }
    if (state == State::Marked)
        QCOMPARE(m_form->ui.pad12.mark->caption().at(0).unicode() & 0xFF, 0xFC);
}

QTEST_MAIN(ExerciseTest)
#include "tst_exercise.moc"
