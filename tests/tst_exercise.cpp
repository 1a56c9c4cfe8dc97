// The exercise: building answers from tiles, marking, closing the pad,
// cancelling, the empty-answer message, and setting questions.
#include "answer.h"
#include "answerkeys.h"
#include "answerpad.h"
#include "fonts.h"
#include "formfixture.h"
#include "question.h"
#include "timetext.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

using exercise::Direction;
using lesson::Notation;

namespace {

// The controls of one side of the window.
struct Side
{
    Notation notation;
    // This and the pointers below are borrowed from the window, so a Side must not outlive it.
    AnswerPad *pad;
    QLabel *answer;
    QLabel *mark;
    // The text that the pad covers until it is revealed.
    QLabel *time;
    // Gets its words after a wrong answer and loses them when the hint timer fires.
    QLabel *hint;
    QAbstractButton *submit;
    QAbstractButton *cancel;
    // Runs from marking until the marked pad goes away and the time text comes into view.
    QTimer *close;
};

// A glyph of the symbol face as a label shows it: 0xF0F0 the right arrow,
// 0xF0EF the left one, 0xF0FC the tick, 0xF0FB the cross.
QString symbol(char16_t code)
{
    // The expected text passes through the same function that supplies symbols for the symbol
    // face, so tests name a glyph by its code alone.
    return fonts::symbolText(QString(QChar(code)));
}

// Reads the answer held by the lesson, so that a test can compare it with the label on the pad and
// catch the two drifting apart.
QString answerOf(const lesson::Lesson &l, Notation pad)
{
    return QString::fromStdString(l.pad(pad).answer);
}

} // namespace

// Most tests follow one path: ask() scripts the random draws and presses the question button,
// enterTiles() builds the answer, a click submits it, and fire() ends a countdown at once. A round
// thus has a known minute, notation and language and needs no waiting.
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
    void delOnEitherPadResetsBoth_data();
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
    Side side(Notation notation) const;
    // Cancel an answer in a single-notation mode: the way the question button
    // first comes into view.
    void bringUpQuestionButton();
    // The draws are used in order: the minute, then 0 to ask for the 24-hour or 1 for the 12-hour
    // notation, then, for 12-hour alone, 0 for Chinese or 1 for English. So {545, 1, 0} asks for
    // 09:05 in Chinese. With ranges given, the range of each draw is recorded there.
    void ask(std::deque<int> draws, std::vector<int> *ranges = nullptr);
    void enterTiles(AnswerPad *pad, const QStringList &captions);
    void fire(QTimer *timer);
    // Presses submit on a pad whose answer is empty, and closes the message
    // that says so; returns the message's text, or an empty one without it.
    QString submitEmpty(QAbstractButton *submit, int *buttons = nullptr, bool *modal = nullptr);

    // Rebuilt for each test and data row; a test that needs a second question asks it in the same
    // window.
    std::unique_ptr<MainWindow> m_form;
};

void ExerciseTest::init()
{
    m_form = showForm();
}

// The values are listed in the order of the fields of Side. Several neighbours share a type, so a
// swap would compile without complaint.
Side ExerciseTest::side(Notation notation) const
{
    const Ui::MainWindow &ui = m_form->ui;
    if (notation == Notation::Twelve)
        return {notation, ui.pad12, ui.answer12, ui.mark12, ui.time12, ui.hint12, ui.submit12, ui.cancel12,
                m_form->timer(lesson::Timer::Close12)};
    return {notation, ui.pad24, ui.answer24, ui.mark24, ui.time24, ui.hint24, ui.submit24, ui.cancel24,
            m_form->timer(lesson::Timer::Close24)};
}

void ExerciseTest::bringUpQuestionButton()
{
    // Showing just the 12-hour time opens the 24-hour pad, and with it the cancel button pressed
    // next.
    click(m_form->ui.showOnly12);
    click(m_form->ui.cancel24);
    QVERIFY(m_form->ui.askButton->isVisible());
}

void ExerciseTest::ask(std::deque<int> draws, std::vector<int> *ranges)
{
    // The source must be in place before the question button is clicked, because that click makes
    // the draws. The window takes it over, while ranges stays with the caller and must live as
    // long as draws can happen.
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::move(draws), ranges));
    // In a fresh window the button is hidden until an answer is cancelled or revealed. After an
    // earlier round it is already there, and the detour, which changes the mode, is skipped.
    if (m_form->ui.askButton->isHidden())
        bringUpQuestionButton();
    click(m_form->ui.askButton);
}

void ExerciseTest::enterTiles(AnswerPad *pad, const QStringList &captions)
{
    for (const QString &caption : captions) {
        // Finds the tile by its caption in UTF-8. A caption may have several characters, such as
        // "p.m.", and is still one tile and one click.
        const auto it = std::ranges::find_if(exercise::Tiles, [&](exercise::Tile t) {
            return QString::fromUtf8(exercise::tileText(t)) == caption;
        });
        // Returns from this helper before the iterator is used, so an unknown caption never leads
        // to a read past the end of the tiles.
        QVERIFY2(it != exercise::Tiles.end(), qPrintable(caption));
        QAbstractButton *tile = pad->tile(*it);
        // A tile on a closed pad could not be pressed by the pupil, so the pad must be open before
        // this is called.
        QVERIFY2(tile && tile->isVisible(), qPrintable(caption));
        QCOMPARE(tile->text(), caption);
        click(tile);
    }
}

void ExerciseTest::fire(QTimer *timer)
{
    // Checked first because raising the timeout of an idle timer would work too, and would hide a
    // countdown that never started.
    QVERIFY(timer->isActive());
    // Runs the connected slots before it returns, so the caller can check their effect on the next
    // line.
    QMetaObject::invokeMethod(timer, "timeout");
}

QString ExerciseTest::submitEmpty(QAbstractButton *submit, int *buttons, bool *modal)
{
    QString text;
    // Queued before the click, because the click does not return while the message is open. The
    // message's own event loop runs this closer, and the locals it captures by reference are still
    // alive then.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        if (buttons)
            *buttons = int(box->buttons().size());
        if (modal)
            *modal = box->isModal();
        // Ends the message, which lets the blocked click below return.
        box->accept();
    });
    click(submit);
    return text;
}

void ExerciseTest::marking_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<bool>("right");
    // The expected texts come from the same functions that supply the window's texts, one for each
    // notation.
    auto t24 = [](int m) { return QString::fromStdString(Time24Text(m)); };
    auto zh = [](int m) { return QString::fromStdString(Time12Text(m, TextLanguage::Chinese)); };
    auto en = [](int m) { return QString::fromStdString(Time12Text(m, TextLanguage::English)); };

    // The answers are written out by hand, so these rows also pin down the format of the generated
    // texts: 545 is 9 * 60 + 5, 750 is half past noon, and midnight counts as 12 in the 12-hour
    // notation.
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
    // Marking is exact: an answer that names the right time in another spelling is wrong. The
    // 24-hour text needs its leading zero, while both 12-hour texts must not have one.
    QTest::newRow("no leading zero in 24-hour") << "9:05" << t24(545) << false;
    QTest::newRow("leading zeros in Chinese") << u"上午09時05分"_s << zh(545) << false;
    QTest::newRow("leading zero in English") << "09:05a.m." << en(545) << false;
    QTest::newRow("wrong half of the day") << u"下午9時5分"_s << zh(545) << false;
    QTest::newRow("English with a space") << "9:05 a.m." << en(545) << false;
    QTest::newRow("noon is not 0") << "0:30p.m." << en(750) << false;
    // Minute 1440, the end of the ruler, is written as 00:00, so 24:00 does not match it.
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
    // The question mark stands for an answer not yet begun. The first tile takes its place instead
    // of following it.
    QCOMPARE(exercise::appendTile("?", "0"), std::string("0"));
    QCOMPARE(exercise::appendTile("09:0", "5"), std::string("09:05"));
    QCOMPARE(exercise::appendTile("9:05", "a.m."), std::string("9:05a.m."));
    QVERIFY(exercise::isEmptyAnswer("?"));
    // Nothing but a single question mark counts as empty. Even the empty string does not, so code
    // that clears an answer has to put the mark back.
    QVERIFY(!exercise::isEmptyAnswer("??"));
    QVERIFY(!exercise::isEmptyAnswer(""));
}

void ExerciseTest::fullCycle_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<bool>("right");

    // The second draw picks the pad and the third the language. Minute 545 is 09:05, so the next
    // row, the same without its leading zero, is wrong.
    QTest::newRow("24-hour answer, right") << QList<int>{545, 0} << QStringList{"0", "9", ":", "0", "5"} << true;
    QTest::newRow("24-hour answer, wrong") << QList<int>{545, 0} << QStringList{"9", ":", "0", "5"} << false;
    QTest::newRow("Chinese answer, right") << QList<int>{750, 1, 0}
                                           << QStringList{u"下午"_s, "1", "2", u"時"_s, "3", "0", u"分"_s} << true;
    QTest::newRow("English answer, right") << QList<int>{1439, 1, 1}
                                           << QStringList{"1", "1", ":", "5", "9", "p.m."} << true;
    // Minute 0 is 12:00a.m., so the digits are right and just the half of the day is not.
    QTest::newRow("English answer, wrong half") << QList<int>{0, 1, 1}
                                                << QStringList{"1", "2", ":", "0", "0", "p.m."} << false;
}

void ExerciseTest::fullCycle()
{
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, tiles);
    QFETCH(bool, right);

    ask(std::deque<int>(draws.begin(), draws.end()));
    // The notation asked for follows from the script itself, so the table needs no column for it.
    const bool ask24 = draws.at(1) == 0;
    const Side s = side(ask24 ? Notation::TwentyFour : Notation::Twelve);

    QVERIFY(s.pad->isVisible());
    // The arrow points right for a 24-hour answer and left for a 12-hour one.
    QCOMPARE(m_form->ui.questionArrow->text(), symbol(ask24 ? 0xF0F0 : 0xF0EF));
    enterTiles(s.pad, tiles);
    QCOMPARE(s.answer->text(), tiles.join(QString()));
    click(s.submit);

    // Still covering the time text, now as the answer and its mark alone.
    QVERIFY(padShownMarked(s.pad));
    // The marked pad shrinks to end two pixels above the submit button, which cuts the buttons
    // from there down out of view.
    QCOMPARE(s.pad->height(), s.submit->y() - 2);
    QCOMPARE(s.answer->text(), tiles.join(QString()));
    QVERIFY(!s.time->isVisible());
    QVERIFY(m_form->ui.questionArrow->isHidden());
    // Submitting ends the lock that the question put on the ruler and the language, at once and
    // not when the pad closes.
    QVERIFY(m_form->ui.rulerSwitch->isChecked() && m_form->ui.rulerSwitch->isEnabled());
    QVERIFY(m_form->ui.rulerCover->isHidden());
    QVERIFY(m_form->ui.chinese->isEnabled() && m_form->ui.english->isEnabled());
    QCOMPARE(s.mark->text(), symbol(right ? 0xF0FC : 0xF0FB));
    const QColor mark = right ? QColor(0, 0, 255) : QColor(255, 0, 0);
    QCOMPARE(s.mark->palette().color(QPalette::WindowText), mark);
    // The time text has its colour already while still covered, so it appears in blue or red when
    // the pad goes.
    QCOMPARE(s.time->palette().color(QPalette::WindowText), mark);
    QVERIFY(s.hint->isHidden()); // under the marked pad, with the text
    // The hint's countdown starts at marking, before the hint can be seen, and a right answer
    // starts none.
    QCOMPARE(m_form->timer(lesson::Timer::Hint)->isActive(), !right);
    QCOMPARE(s.close->interval(), 2500);
    // The interval alone would not show a restart. More than 2000 of the 2500 milliseconds left
    // means that the countdown began with this submission.
    QVERIFY(s.close->remainingTime() > 2000); // a fresh countdown

    fire(s.close);
    QVERIFY(!s.close->isActive());
    QVERIFY(s.pad->isHidden());
    QVERIFY(s.time->isVisible());
    QVERIFY(m_form->ui.askButton->isVisible());
    // The question button takes the focus, so the next question can be asked from the keyboard.
    QCOMPARE(QApplication::focusWidget(), m_form->ui.askButton);
    QCOMPARE(s.time->palette().color(QPalette::WindowText), mark); // revealed in its colour
    if (!right) {
        QVERIFY(s.hint->isVisible());
        QVERIFY(s.hint->isEnabled()); // read as a text, not as unavailable
        QCOMPARE(s.hint->text(), QStringLiteral("正確答案"));
        fire(m_form->timer(lesson::Timer::Hint));
        // The hint goes by losing its words, so a later wrong answer has to set them again.
        QCOMPARE(s.hint->text(), QString());
        QVERIFY(!m_form->timer(lesson::Timer::Hint)->isActive());
    }
}

// Two pads and three ways to delete give six rows.
void ExerciseTest::delOnEitherPadResetsBoth_data()
{
    QTest::addColumn<Notation>("pad"); // the pad in view when DEL is pressed
    QTest::addColumn<QString>("press");
    for (const auto &[name, pad] : {std::pair{"12-hour", Notation::Twelve}, std::pair{"24-hour", Notation::TwentyFour}})
        for (const char *press : {"DEL tile", "Backspace", "Delete"})
            QTest::addRow("%s pad, %s", name, press) << pad << press;
}

// Both pads hold an answer typed on their tiles, one after the other as the
// mode brings each into view; DEL on the pad in view empties both.
void ExerciseTest::delOnEitherPadResetsBoth()
{
    QFETCH(Notation, pad);
    QFETCH(QString, press);
    MainWindow &f = *m_form;

    click(f.ui.showOnly12); // the 24-hour pad opens
    enterTiles(f.ui.pad24, {"0", "9"});
    click(f.ui.showOnly24); // the 12-hour pad opens, the 24-hour one closes
    enterTiles(f.ui.pad12, {"1", "2", ":"});
    // The 12-hour pad is in view at this point. Going back to the other shows as well that the
    // answers outlive a change of mode.
    if (pad == Notation::TwentyFour)
        click(f.ui.showOnly12);
    const Side s = side(pad);
    QVERIFY(s.pad->isVisible());
    // Labels and lesson are both checked before the deletion, so the question marks below cannot
    // come from answers that were never stored.
    QCOMPARE(f.ui.answer12->text(), QStringLiteral("12:"));
    QCOMPARE(f.ui.answer24->text(), QStringLiteral("09"));
    QCOMPARE(answerOf(f.lesson(), Notation::Twelve), QStringLiteral("12:"));
    QCOMPARE(answerOf(f.lesson(), Notation::TwentyFour), QStringLiteral("09"));

    if (press == "DEL tile")
        click(s.pad->tile(exercise::Tile::Delete));
    else
        QTest::keyClick(f.windowHandle(), press == "Backspace" ? Qt::Key_Backspace : Qt::Key_Delete);

    QCOMPARE(f.ui.answer12->text(), QStringLiteral("?"));
    QCOMPARE(f.ui.answer24->text(), QStringLiteral("?"));
    QCOMPARE(answerOf(f.lesson(), Notation::Twelve), QStringLiteral("?"));
    QCOMPARE(answerOf(f.lesson(), Notation::TwentyFour), QStringLiteral("?"));
    QVERIFY(s.pad->isVisible()); // still open for the next try
    // The tile replaces the question mark, so the answer is 5 and not ?5.
    enterTiles(s.pad, {"5"});
    QCOMPARE(s.answer->text(), QStringLiteral("5"));
}

void ExerciseTest::emptyAnswerShowsMessageAndChangesNothing()
{
    MainWindow &f = *m_form;
    ask({100, 0});
    // Noted before the message, so that the later check compares with the state at that time.
    const bool rulerLocked = !f.ui.rulerSwitch->isEnabled();
    int buttons = 0;
    bool modal = false;
    QCOMPARE(submitEmpty(f.ui.submit24, &buttons, &modal), QStringLiteral("錯誤：未輸入足夠資料"));
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    // Nothing else changed: the pad is open, the question still locked.
    QVERIFY(f.ui.pad24->isVisible());
    QVERIFY(!padShownMarked(f.ui.pad24));
    QCOMPARE(f.ui.mark24->text(), QString());
    QCOMPARE(!f.ui.rulerSwitch->isEnabled(), rulerLocked);
    QVERIFY(!f.ui.chinese->isEnabled());
    QVERIFY(f.ui.questionArrow->isVisible());
    QVERIFY(!f.timer(lesson::Timer::Close24)->isActive());
    QCOMPARE(f.ui.time24->palette().color(QPalette::WindowText), QColor(0, 0, 128));

    // Closing the box does not count as a new activation of the window,
    // which would take away the marks: with the 24-hour answer marked, the
    // empty 12-hour pad is submitted.
    enterTiles(f.ui.pad24, {"1"});
    // Minute 100 is 01:40, so an answer of 1 gets a cross.
    click(f.ui.submit24);
    // Changes the mode while the 24-hour answer is still marked, which opens the empty 12-hour pad
    // next to it.
    click(f.ui.showOnly24);
    QVERIFY(f.ui.pad12->isVisible());
    QCOMPARE(f.ui.mark24->text(), symbol(0xF0FB));
    QCOMPARE(submitEmpty(f.ui.submit12), QStringLiteral("錯誤：未輸入足夠資料"));
    // Gives activation events that are still queued after the message a chance to arrive; a check
    // right away could pass before they do.
    QTest::qWait(10);
    QCOMPARE(f.lesson().pad(Notation::TwentyFour).mark, lesson::Mark::Cross);
    QCOMPARE(f.ui.mark24->text(), symbol(0xF0FB));
    QCOMPARE(f.ui.mark24->text(), symbol(0xF0FB));
}

// The minute is drawn from 1440 values and each choice from 2. A 24-hour question stops after two
// draws, since its text does not depend on the language. The mode shown is that of the other
// notation, so the one asked for stays covered.
void ExerciseTest::questionDrawsInOrderAndLocksTheWindow_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("arrow");
    QTest::newRow("ask 24-hour keeps the language") << QList<int>{1000, 0} << QList<int>{1440, 2}
                                                    << "showOnly12" << false << 0xF0F0;
    QTest::newRow("ask 12-hour in Chinese") << QList<int>{1000, 1, 0} << QList<int>{1440, 2, 2}
                                            << "showOnly24" << false << 0xF0EF;
    QTest::newRow("ask 12-hour in English") << QList<int>{1000, 1, 1} << QList<int>{1440, 2, 2}
                                            << "showOnly24" << true << 0xF0EF;
}

void ExerciseTest::questionDrawsInOrderAndLocksTheWindow()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, ranges);
    QFETCH(QString, mode);
    QFETCH(bool, english);
    QFETCH(int, arrow);
    MainWindow &f = *m_form;

    std::vector<int> asked;
    ask(std::deque<int>(draws.begin(), draws.end()), &asked);
    // Compares number, order and size of the draws. A draw added or moved would give every
    // scripted value after it another meaning.
    QCOMPARE(QList<int>(asked.begin(), asked.end()), ranges);
    QCOMPARE(f.ui.rulerScrollBar->value(), 1000);
    QCOMPARE(f.lesson().minute(), 1000);
    auto *modeButton = f.findChild<QRadioButton *>(mode);
    QVERIFY(modeButton);
    QVERIFY(modeButton->isChecked());
    QCOMPARE(f.ui.english->isChecked(), english);
    QCOMPARE(f.ui.languageFrame->x(), english ? 246 : 62);
    QCOMPARE(f.ui.time12->text(), QString::fromStdString(
                 Time12Text(1000, english ? TextLanguage::English : TextLanguage::Chinese)));
    QCOMPARE(f.ui.questionArrow->text(), symbol(char16_t(arrow)));

    // The ruler is covered and locked, the language locked, the arrow on top.
    QVERIFY(!f.ui.rulerSwitch->isChecked() && !f.ui.rulerSwitch->isEnabled());
    QVERIFY(f.ui.rulerPanel->isHidden());
    // A point just inside the ruler's corner. It can still be mapped while the panel is hidden,
    // and the cover has to be the widget found there.
    QCOMPARE(f.childAt(f.ui.rulerPanel->mapTo(&f, QPoint(5, 5))), f.ui.rulerCover);
    // Visible is not enough for the arrow, as another widget could lie over it; childAt finds the
    // topmost.
    QCOMPARE(f.childAt(f.ui.questionArrow->geometry().center()), f.ui.questionArrow);
    QVERIFY(!f.ui.chinese->isEnabled() && !f.ui.english->isEnabled());
    QVERIFY(f.ui.askButton->isHidden());
    QVERIFY(f.ui.showBoth->isEnabled()); // modes stay free
    QVERIFY(f.ui.scrollBanner->isHidden());
}

void ExerciseTest::questionStartsClean()
{
    MainWindow &f = *m_form;
    ask({545, 0});
    enterTiles(f.ui.pad24, {"1"});
    click(f.ui.submit24);
    // After this the first round has left behind a red time text, a cross and a running hint.
    fire(f.timer(lesson::Timer::Close24));
    // An answer left on the 12-hour pad, opened by the mode.
    click(f.ui.showOnly24);
    enterTiles(f.ui.pad12, {"9"});
    QCOMPARE(f.ui.answer12->text(), QStringLiteral("9"));

    // With the same minute the scroll bar keeps its value and reports no change, so the reset must
    // not hang on the time moving.
    ask({545, 1, 0}); // the same minute as before
    QVERIFY(!padShownMarked(f.ui.pad12));
    QVERIFY(!padShownMarked(f.ui.pad24));
    QCOMPARE(f.ui.answer12->text(), QStringLiteral("?"));
    QCOMPARE(f.ui.answer24->text(), QStringLiteral("?"));
    QCOMPARE(f.ui.mark12->text(), QString());
    QCOMPARE(f.ui.mark24->text(), QString());
    QCOMPARE(f.ui.time24->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(f.ui.pad12->isVisible() && f.ui.pad24->isHidden());
    QVERIFY(f.ui.time24->isVisible());
    // The hint timer of the first round must not run on into the new question.
    QVERIFY(!f.timer(lesson::Timer::Hint)->isActive());
}

void ExerciseTest::drawsAreUniformAndNeverTheClosingMidnight()
{
    // A fixed seed repeats the same sequence on each run, so the statistical checks below cannot
    // fail now and then.
    exercise::SeededRandom random(20261215);
    const int n = 40000;
    int ask12 = 0, english = 0, maxMinute = 0;
    int quarters[4] = {};
    for (int i = 0; i < n; ++i) {
        const exercise::Question q = exercise::drawQuestion(random, 1440);
        QVERIFY(q.minute >= 0 && q.minute < 1440);
        maxMinute = std::max(maxMinute, q.minute);
        // 360 minutes are a quarter of the day, so minutes 0 to 1439 give the indexes 0 to 3.
        ++quarters[q.minute / 360];
        if (q.direction == Direction::Ask12) {
            ++ask12;
            QVERIFY(q.language.has_value());
            // The comparison adds 1 for English and 0 for Chinese.
            english += *q.language == TextLanguage::English;
        } else {
            QVERIFY(!q.language.has_value());
        }
    }
    // With 40000 draws each minute comes up about 28 times, so the last one, 1439, is expected
    // among them.
    QCOMPARE(maxMinute, 1439);
    // The tolerance is 800 draws, here around an expected 20000; the quarters below are held to
    // the same distance from 10000.
    QVERIFY(qAbs(ask12 - n / 2) < n / 50);
    QVERIFY(qAbs(english - ask12 / 2) < n / 50);
    for (int q : quarters)
        QVERIFY(qAbs(q - n / 4) < n / 50);
    // Two sources made at once draw differently: no clock decides.
    exercise::SeededRandom a, b;
    std::vector<int> da, db;
    for (int i = 0; i < 8; ++i) {
        da.push_back(a.next(1440));
        db.push_back(b.next(1440));
    }
    // Eight equal draws in a row from 1440 values are too unlikely to happen by chance, so equal
    // lists would mean equal seeds.
    QVERIFY(da != db);
}

void ExerciseTest::hintHasItsWordsAfterEarlierHintRanOut()
{
    // The second round is the real test: the first one ends with the hint's text emptied, and the
    // words must be back after the next wrong answer.
    for (int round = 0; round < 2; ++round) {
        ask({545, 0});
        enterTiles(m_form->ui.pad24, {"1"});
        click(m_form->ui.submit24);
        fire(m_form->timer(lesson::Timer::Close24));
        QCOMPARE(m_form->ui.hint24->text(), QStringLiteral("正確答案"));
        QVERIFY(m_form->ui.hint24->isVisible());
        fire(m_form->timer(lesson::Timer::Hint));
        QCOMPARE(m_form->ui.hint24->text(), QString());
    }
}

void ExerciseTest::newQuestionStopsAnEarlier24HourTimer()
{
    MainWindow &f = *m_form;
    ask({545, 0});
    enterTiles(f.ui.pad24, {"1"});
    click(f.ui.submit24); // marked wrong: time24 and the hint are running
    // The countdown is left running on purpose and not fired, so that the next question comes
    // while it is still active.
    QVERIFY(f.timer(lesson::Timer::Close24)->isActive());
    QVERIFY(f.timer(lesson::Timer::Hint)->isActive()); // the hint waits under the marked pad
    // The pupil opens the other pad and cancels there: the question button
    // shows while time24 still counts.
    click(f.ui.showOnly24);
    click(f.ui.cancel12);
    QVERIFY(f.timer(lesson::Timer::Close24)->isActive());
    // The question button is already in view, so ask() presses it directly and does not cancel on
    // the 24-hour pad first.
    ask({100, 0});
    // If it ran on, it would close the pad of the new question while the pupil is still answering.
    QVERIFY(!f.timer(lesson::Timer::Close24)->isActive());
    QVERIFY(!f.lesson().pad(lesson::Notation::TwentyFour).hintShown);
    QVERIFY(f.ui.hint24->isHidden());
    QVERIFY(f.ui.pad24->isVisible());
}

// The stages of one question. Marked and Cancelled both follow QuestionOpen, and Revealed follows
// Marked.
enum class State { NoQuestion, QuestionOpen, Marked, Revealed, Cancelled };

// The cover and the arrow show just while a question is open, and the language and the ruler box
// are locked for the same time. The question button shows after a reveal or a cancel, but not yet
// while the marked pad is in view.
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
    MainWindow &f = *m_form;

    if (state != State::NoQuestion) {
        ask({545, 1, 1});
        if (state == State::Marked || state == State::Revealed) {
            // Minute 545 in English is 9:05a.m., so this answer is right and no hint comes into
            // play.
            enterTiles(f.ui.pad12, {"9", ":", "0", "5", "a.m."});
            click(f.ui.submit12);
        }
        // Revealed needs the marking above first, since submitting is what starts the countdown
        // fired here.
        if (state == State::Revealed)
            fire(f.timer(lesson::Timer::Close12));
        if (state == State::Cancelled)
            click(f.ui.cancel12);
    }
    QCOMPARE(f.ui.askButton->isVisible(), nextShown);
    QCOMPARE(f.ui.questionArrow->isVisible(), arrowShown);
    QCOMPARE(f.ui.chinese->isEnabled(), languageEnabled);
    QCOMPARE(f.ui.english->isEnabled(), languageEnabled);
    QCOMPARE(f.ui.rulerSwitch->isEnabled(), rulerBoxEnabled);
    QCOMPARE(f.ui.rulerSwitch->isChecked(), rulerBoxChecked);
    QCOMPARE(f.ui.rulerCover->isVisible(), coverShown);
    // Ruler and cover take turns: exactly one of them is in view in each state.
    QCOMPARE(f.ui.rulerPanel->isVisible(), !coverShown);
    // Out of view, it cannot be pressed by a screen reader either.
    QCOMPARE(f.ui.askButton->isEnabled(), nextShown);
    if (state == State::Cancelled) {
        QVERIFY(f.ui.pad12->isHidden());
        QVERIFY(f.ui.time12->isVisible());
        QCOMPARE(f.ui.answer12->text(), QStringLiteral("?"));
        QCOMPARE(f.ui.time12->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // A cancel brings up the question button without giving it the focus, unlike the end of
        // the countdown after marking.
        QVERIFY(QApplication::focusWidget() != f.ui.askButton);
    }
    if (state == State::Marked) {
        QVERIFY(padShownMarked(f.ui.pad12));
        QCOMPARE(f.ui.mark12->text(), symbol(0xF0FC));
    }
}

// Supplies the main function with a QApplication, and the moc output included after it serves the
// test class defined above.
QTEST_MAIN(ExerciseTest)
#include "tst_exercise.moc"
