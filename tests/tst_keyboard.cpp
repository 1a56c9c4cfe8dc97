// The window from the keyboard: where the focus goes when its control goes,
// push buttons and radio groups under their keys, and answers typed on the
// open pad. Every key goes through the window, as a real key press does, to
// whatever has the focus.
#include "answerkeys.h"
#include "answerpad.h"
#include "fonts.h"
#include "formfixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>

namespace {

// A key as the test table gives it: a character (with its text) or a named key.
struct Press
{
    Qt::Key key = Qt::Key_unknown;
    char ascii = 0;
    QString committed; // text committed by an input method instead of a key
};

Press keyPress(Qt::Key key) { return {key, 0, {}}; }
Press charPress(char c) { return {Qt::Key_unknown, c, {}}; }
Press commit(const QString &text) { return {Qt::Key_unknown, 0, text}; }

// The tile of a pad that shows `caption`.
QAbstractButton *tile(const AnswerPad *pad, const QString &caption)
{
    const auto it = std::ranges::find_if(exercise::Tiles, [&](exercise::Tile t) {
        return QString::fromUtf8(exercise::tileText(t)) == caption;
    });
    QAbstractButton *found = it == exercise::Tiles.end() ? nullptr : pad->tile(*it);
    return found && found->text() == caption ? found : nullptr;
}

// Whether a press at `at` (window coordinates) lands on the pad itself: on
// its panel or a frame drawn on it, not on one of its controls or texts.
bool onPadItself(const QWidget *window, const QWidget *pad, QPoint at)
{
    const QWidget *hit = window->childAt(at);
    return hit == pad || (hit && pad->isAncestorOf(hit) && hit->metaObject() == &QFrame::staticMetaObject);
}

QString textOf(const QWidget *w)
{
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button ? button->text() : w ? w->objectName() : QStringLiteral("-");
}

} // namespace

Q_DECLARE_METATYPE(Press)

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void focusStaysWithTheWindow_data();
    void focusStaysWithTheWindow();
    void focusStaysWithTheWindowWhileAnotherIsActive();
    void focusedPushButtonTakesSpaceAndReturn_data();
    void focusedPushButtonTakesSpaceAndReturn();
    void arrowsMoveTheRadioSelection_data();
    void arrowsMoveTheRadioSelection();
    void arrowsSkipDisabledRadioButtons_data();
    void arrowsSkipDisabledRadioButtons();
    void tabLeavesTheRadioGroup();

    void padKeys_data();
    void padKeys();
    void submitAndCancelFromAnywhere_data();
    void submitAndCancelFromAnywhere();
    void emptyAnswerByReturnShowsTheMessage();
    void keysWithNoPadInView_data();
    void keysWithNoPadInView();
    void tilesByTabArrowsAndSpace();
    void arrowsMoveBetweenTiles_data();
    void arrowsMoveBetweenTiles();
    void focusOutlineOnlyFromTheKeyboard();

private:
    void type(const Press &p);
    void type(Qt::Key key) { type(keyPress(key)); }
    QWindow *window() const { return m_form->windowHandle(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    AnswerPad *pad(const QString &notation) const { return notation == "12" ? m_form->ui.pad12 : m_form->ui.pad24; }
    void bringUpQuestionButton();
    void askQuestion(std::deque<int> draws);
    void openPad(AnswerPad *pad);
    void focusOn(const QString &where, AnswerPad *pad);

    std::unique_ptr<MainWindow> m_form;
};

void KeyboardTest::init()
{
    m_form = showForm();
    QVERIFY(m_form->isActiveWindow());
}

void KeyboardTest::type(const Press &p)
{
    if (!p.committed.isEmpty()) {
        QInputMethodEvent event;
        event.setCommitString(p.committed);
        QWidget *target = focused() ? focused() : m_form.get();
        QApplication::sendEvent(target, &event);
    } else if (p.ascii) {
        QTest::keyClick(window(), p.ascii);
    } else {
        QTest::keyClick(window(), p.key);
    }
}

void KeyboardTest::bringUpQuestionButton()
{
    click(m_form->ui.showOnly12);
    click(m_form->ui.cancel24);
    QVERIFY(m_form->ui.askButton->isVisible());
}

void KeyboardTest::askQuestion(std::deque<int> draws)
{
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::move(draws)));
    if (m_form->ui.askButton->isHidden())
        bringUpQuestionButton();
    click(m_form->ui.askButton);
}

// Showing only one notation opens the other one's pad, with its tiles.
void KeyboardTest::openPad(AnswerPad *pad)
{
    const bool twelve = pad == m_form->ui.pad12;
    click(twelve ? m_form->ui.showOnly24 : m_form->ui.showOnly12);
    QVERIFY(pad->isVisible());
    QVERIFY(!pad->isMarked());
}

void KeyboardTest::focusOn(const QString &where, AnswerPad *pad)
{
    if (where == "window")
        m_form->setFocus(Qt::OtherFocusReason);
    else if (where == "scroll bar")
        m_form->ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    else if (where == "radio button")
        m_form->ui.chinese->setFocus(Qt::TabFocusReason);
    else if (where == "tile")
        tile(pad, "7")->setFocus(Qt::TabFocusReason);
    else
        QFAIL(qPrintable("no place " + where));
}

// --- Focus ---------------------------------------------------------------

// Qt hands the focus of a control that goes to the next one in the tab chain,
// here the quit button, which Space would then press.
void KeyboardTest::focusStaysWithTheWindow_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("question button hides itself") << "question";
    QTest::newRow("cancel hides the pad") << "cancel";
    QTest::newRow("reveal hides the pad") << "reveal";
    QTest::newRow("question disables the language") << "language";
    QTest::newRow("marking cuts off the buttons") << "mark";
}

void KeyboardTest::focusStaysWithTheWindow()
{
    QFETCH(QString, step);
    MainWindow &f = *m_form;
    if (step == "question") {
        bringUpQuestionButton();
        f.ui.askButton->setFocus(Qt::TabFocusReason);
        type(Qt::Key_Space);
        QVERIFY(f.ui.askButton->isHidden());
    } else if (step == "cancel") {
        openPad(f.ui.pad24);
        f.ui.cancel24->setFocus(Qt::TabFocusReason);
        type(Qt::Key_Space);
        QVERIFY(f.ui.pad24->isHidden());
    } else if (step == "reveal") {
        openPad(f.ui.pad12);
        f.ui.submit12->setFocus(Qt::TabFocusReason);
        const QPoint blank = f.ui.pad12->mapTo(&f, QPoint(8, 180)); // below the answer, beside the buttons
        QVERIFY(onPadItself(&f, f.ui.pad12, blank));
        QTest::mouseClick(window(), Qt::LeftButton, {}, blank);
        QVERIFY(f.ui.pad12->isHidden());
    } else if (step == "language") {
        bringUpQuestionButton();
        f.ui.chinese->setFocus(Qt::TabFocusReason);
        f.ui.askButton->click(); // no focus change of its own: the focus stays put until it disables
        QVERIFY(!f.ui.chinese->isEnabled());
    } else if (step == "mark") {
        openPad(f.ui.pad24);
        click(tile(f.ui.pad24, "1"));
        f.ui.submit24->setFocus(Qt::TabFocusReason);
        type(Qt::Key_Space);
        QVERIFY(padShownMarked(f.ui.pad24));
        // The marked pad has no buttons in reach: Space cannot mark it twice.
        QVERIFY(!f.ui.submit24->isVisible());
    }
    QCOMPARE(focused(), m_form.get());
    QVERIFY(!f.ui.quitButton->hasFocus());

    type(Qt::Key_Space);
    QVERIFY2(f.isVisible(), "Space ended the program");
    QCOMPARE(focused(), m_form.get());
    // Only Tab moves it on, to the first control in the tab chain in reach:
    // the scroll bar, or during a question, with the ruler under its cover
    // and the language locked, the display mode chosen.
    type(Qt::Key_Tab);
    if (f.lesson().questionLocks()) {
        QVERIFY(!f.ui.rulerScrollBar->isVisible());
        const QList<QAbstractButton *> modes{f.ui.showBoth, f.ui.showOnly12, f.ui.showOnly24};
        const auto chosen = std::find_if(modes.cbegin(), modes.cend(), [](auto *b) { return b->isChecked(); });
        QVERIFY(chosen != modes.cend());
        QCOMPARE(focused(), *chosen);
    } else {
        QCOMPARE(focused(), f.ui.rulerScrollBar);
    }
}

// With another window active (a message box just closed without the window
// manager giving the focus back, say) the window still keeps its own record
// of its focused control, and the keys it gets go there; a control that a
// handler hides must not keep that record and take the focus back when
// shown again.
void KeyboardTest::focusStaysWithTheWindowWhileAnotherIsActive()
{
    MainWindow &f = *m_form;
    bringUpQuestionButton();
    f.ui.askButton->setFocus(Qt::TabFocusReason);
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(f.focusWidget(), f.ui.askButton);

    f.setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{100, 0})); // asks for the 24-hour answer
    f.ui.askButton->click(); // hides the question button
    QCOMPARE(f.focusWidget(), m_form.get());
    QVERIFY(f.ui.pad24->isVisible());
    f.ui.cancel24->click(); // shows it again
    QVERIFY(f.ui.askButton->isVisible());
    QCOMPARE(f.focusWidget(), m_form.get());
}

void KeyboardTest::focusedPushButtonTakesSpaceAndReturn_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void KeyboardTest::focusedPushButtonTakesSpaceAndReturn()
{
    QFETCH(Qt::Key, key);
    bringUpQuestionButton();
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{100, 0}));
    QSignalSpy clicks(m_form->ui.askButton, &QAbstractButton::clicked);
    m_form->ui.askButton->setFocus(Qt::TabFocusReason);
    type(key);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_form->ui.pad24->isVisible()); // the question's pad
    QCOMPARE(m_form->lesson().minute(), 100);

    // Return on a focused quit button ends the program, as Space does.
    if (key != Qt::Key_Space) {
        m_form->ui.quitButton->setFocus(Qt::TabFocusReason);
        type(key);
        QVERIFY(!m_form->isVisible());
    }
}

void KeyboardTest::arrowsMoveTheRadioSelection_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");

    QTest::newRow("mode right") << "showBoth" << Qt::Key_Right << "showOnly12";
    QTest::newRow("mode down") << "showBoth" << Qt::Key_Down << "showOnly12";
    QTest::newRow("mode left wraps") << "showBoth" << Qt::Key_Left << "showOnly24";
    QTest::newRow("mode right wraps") << "showOnly24" << Qt::Key_Right << "showBoth";
    QTest::newRow("mode up") << "showOnly24" << Qt::Key_Up << "showOnly12";
    QTest::newRow("language right") << "chinese" << Qt::Key_Right << "english";
    QTest::newRow("language wraps") << "english" << Qt::Key_Down << "chinese";
}

void KeyboardTest::arrowsMoveTheRadioSelection()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    MainWindow &f = *m_form;
    const QMap<QString, QString> choices = {{"showBoth", "mode both"}, {"showOnly12", "mode 12"},
                                            {"showOnly24", "mode 24"}, {"chinese", "lang zh"},
                                            {"english", "lang en"}};
    auto *start = f.findChild<RadioButton *>(from);
    auto *target = f.findChild<RadioButton *>(to);
    QVERIFY(start && target);
    act(f, choices[from]);
    QVERIFY(start->isChecked());
    start->setFocus(Qt::TabFocusReason);

    QList<RadioButton *> group = start->parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly);
    QMap<QString, int> clicks; // each newly selected button, once
    for (RadioButton *b : group)
        connect(b, &QAbstractButton::toggled, this, [&clicks, b](bool on) { clicks[b->objectName()] += on; });

    type(key);
    QVERIFY(target->isChecked());
    QCOMPARE(focused(), target);
    for (RadioButton *b : group) {
        QCOMPARE(b->isChecked(), b == target);
        // Only the selected button is a tab stop.
        QCOMPARE(bool(b->focusPolicy() & Qt::TabFocus), b == target);
        QCOMPARE(clicks.value(b->objectName()), b == target && target != start ? 1 : 0);
    }
    // The choice reached the lesson: the mode's pad or the language frame followed.
    if (to == "showOnly12")
        QVERIFY(f.ui.pad24->isVisible());
    if (to == "showOnly24")
        QVERIFY(f.ui.pad12->isVisible());
    if (to == "showBoth")
        QVERIFY(f.ui.time12->isVisible() && f.ui.time24->isVisible());
    if (to == "english")
        QCOMPARE(f.ui.languageFrame->x(), f.ui.english->x() - 20);
    QCOMPARE(f.lesson().language() == TextLanguage::English, f.ui.english->isChecked());
    QVERIFY(f.isVisible());
}

void KeyboardTest::arrowsSkipDisabledRadioButtons_data()
{
    QTest::addColumn<int>("count"); // buttons in a row, left to right
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right skips a disabled one") << 3 << 1 << 0 << Qt::Key_Right << 2;
    QTest::newRow("up skips a disabled one") << 3 << 1 << 2 << Qt::Key_Up << 0;
    QTest::newRow("wrapping skips a disabled one") << 3 << 0 << 2 << Qt::Key_Down << 1;
    QTest::newRow("the other one disabled") << 2 << 1 << 0 << Qt::Key_Right << 0;
}

// The window never disables one button of a group alone; its radio buttons
// still pass over one that is, in a group of their own.
void KeyboardTest::arrowsSkipDisabledRadioButtons()
{
    QFETCH(int, count);
    QFETCH(int, disabled);
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    m_form.reset();

    QWidget panel;
    panel.setGeometry(100, 100, 120 * count, 40);
    QButtonGroup group;
    QList<RadioButton *> buttons;
    for (int i = 0; i < count; ++i) {
        auto *b = new RadioButton(&panel);
        b->setText(QString::number(i));
        b->setGeometry(10 + 120 * i, 8, 100, 25);
        group.addButton(b, i);
        buttons << b;
    }
    buttons[from]->setChecked(true);
    buttons[disabled]->setEnabled(false);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    buttons[from]->setFocus(Qt::TabFocusReason);
    QMap<int, int> clicks;
    connect(&group, &QButtonGroup::idToggled, this, [&clicks](int id, bool on) { clicks[id] += on; });

    QTest::keyClick(panel.windowHandle(), key);
    QCOMPARE(QApplication::focusWidget(), buttons[to]);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(buttons[i]->isChecked(), i == to);
        QCOMPARE(bool(buttons[i]->focusPolicy() & Qt::TabFocus), i == to);
        QCOMPARE(clicks.value(i), i == to && to != from ? 1 : 0);
    }
}

void KeyboardTest::tabLeavesTheRadioGroup()
{
    MainWindow &f = *m_form;
    f.ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Tab);
    QCOMPARE(focused(), f.ui.chinese);
    type(Qt::Key_Tab); // past cbEng, which is not selected
    QCOMPARE(focused(), f.ui.showBoth);
    type(Qt::Key_Right);
    QCOMPARE(focused(), f.ui.showOnly12);
    type(Qt::Key_Tab); // out of the group, into the open pad
    QCOMPARE(focused(), f.ui.submit24);
    type(Qt::Key_Backtab);
    QCOMPARE(focused(), f.ui.showOnly12);
    type(Qt::Key_Backtab);
    QCOMPARE(focused(), f.ui.chinese);
}

// --- Answers from the keyboard ---------------------------------------------

void KeyboardTest::padKeys_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("answer");

    const QList<std::pair<const char *, Press>> keys = {
        {"0", charPress('0')}, {"5", charPress('5')}, {"9", charPress('9')}, {":", charPress(':')},
        {"a", charPress('a')}, {"A", charPress('A')}, {"p", charPress('p')}, {"P", charPress('P')},
        {"上午", commit("上午")}, {"下午", commit("下午")}, {"時", commit("時")}, {"分", commit("分")},
        {"Backspace", keyPress(Qt::Key_Backspace)}, {"Delete", keyPress(Qt::Key_Delete)},
        {"x", charPress('x')}, {"Space", keyPress(Qt::Key_Space)}, {"some text", commit("12")},
    };
    const QMap<QString, QString> answers = {
        {"0", "10"}, {"5", "15"}, {"9", "19"}, {":", "1:"}, {"a", "1a.m."}, {"A", "1a.m."},
        {"p", "1p.m."}, {"P", "1p.m."}, {"上午", "1上午"}, {"下午", "1下午"}, {"時", "1時"}, {"分", "1分"},
        {"Backspace", "?"}, {"Delete", "?"}, {"x", "1"}, {"Space", "1"}, {"some text", "1"},
    };
    for (const char *pad : {"12", "24"}) {
        for (const auto &[name, press] : keys) {
            QTest::addRow("pad%s %s", pad, name) << pad << "window" << press << answers[name];
        }
        for (const char *focus : {"scroll bar", "radio button", "tile"}) {
            QTest::addRow("pad%s 7 on a %s", pad, focus) << pad << focus << charPress('7') << "17";
            QTest::addRow("pad%s Delete on a %s", pad, focus) << pad << focus << keyPress(Qt::Key_Delete) << "?";
        }
    }
}

// Each key presses its tile on the open pad, wherever the focus is; the answer
// starts as "1", typed from the keyboard too.
void KeyboardTest::padKeys()
{
    QFETCH(QString, pad);
    QFETCH(QString, focus);
    QFETCH(Press, press);
    QFETCH(QString, answer);
    MainWindow &f = *m_form;
    AnswerPad *open = this->pad(pad);
    const bool twelve = open == f.ui.pad12;
    QLabel *ans = twelve ? f.ui.answer12 : f.ui.answer24;
    QLabel *other = twelve ? f.ui.answer24 : f.ui.answer12;
    // The other pad's answer is "9": "DEL" resets both answers, as its click does.
    openPad(twelve ? f.ui.pad24 : f.ui.pad12);
    type(charPress('9'));
    openPad(open);
    focusOn(focus, open);
    type(charPress('1'));
    QCOMPARE(ans->text(), QStringLiteral("1"));

    QSignalSpy scrolls(f.ui.rulerScrollBar, &QAbstractSlider::valueChanged);
    type(press);
    QCOMPARE(ans->text(), answer);
    QCOMPARE(other->text(), answer == "?" ? "?" : "9");
    QCOMPARE(QString::fromStdString(f.lesson().pad(twelve ? lesson::Notation::Twelve : lesson::Notation::TwentyFour).answer),
             answer);
    QCOMPARE(scrolls.count(), 0);
    QVERIFY(open->isVisible());
    QVERIFY(f.isVisible());
}

void KeyboardTest::submitAndCancelFromAnywhere_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    for (const char *pad : {"12", "24"})
        for (const char *focus : {"window", "scroll bar", "radio button", "tile"})
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::addRow("pad%s %s %s", pad, focus, key == Qt::Key_Escape ? "Escape" : key == Qt::Key_Return ? "Return" : "Enter")
                    << pad << focus << key;
}

// Return marks the answer as the submit button's click does, Escape cancels
// as the cancel button's does.
void KeyboardTest::submitAndCancelFromAnywhere()
{
    QFETCH(QString, pad);
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    MainWindow &f = *m_form;
    AnswerPad *open = this->pad(pad);
    const bool left = open == f.ui.pad12;
    QAbstractButton *okay = left ? f.ui.submit12 : f.ui.submit24;
    QAbstractButton *cancel = left ? f.ui.cancel12 : f.ui.cancel24;
    QLabel *answer = left ? f.ui.answer12 : f.ui.answer24;
    openPad(open);
    focusOn(focus, open);
    QSignalSpy okays(okay, &QAbstractButton::clicked), cancels(cancel, &QAbstractButton::clicked);
    type(charPress('1'));
    type(key);
    if (key == Qt::Key_Escape) {
        QCOMPARE(cancels.count(), 1);
        QCOMPARE(okays.count(), 0);
        QVERIFY(open->isHidden());
        QVERIFY(f.ui.askButton->isVisible());
        QCOMPARE(answer->text(), QStringLiteral("?"));
    } else {
        QCOMPARE(okays.count(), 1);
        QCOMPARE(cancels.count(), 0);
        QVERIFY(padShownMarked(left ? f.ui.pad12 : f.ui.pad24));
        QCOMPARE((left ? f.ui.pad12 : f.ui.pad24)->height(), okay->y() - 2);
        QCOMPARE((left ? f.ui.mark12 : f.ui.mark24)->text(), fonts::symbolText(QString(QChar(0xF0FB))));
        // Marked: the keys no longer reach the pad, nor mark it again.
        type(charPress('2'));
        type(Qt::Key_Backspace);
        type(key);
        QCOMPARE(okays.count(), 1);
        QCOMPARE(answer->text(), QStringLiteral("1"));
        QCOMPARE((left ? f.ui.answer12 : f.ui.answer24)->text(), QStringLiteral("1"));
    }
    QVERIFY(f.isVisible());
}

void KeyboardTest::emptyAnswerByReturnShowsTheMessage()
{
    askQuestion({100, 0});
    QString text;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        box->accept();
    });
    type(Qt::Key_Return);
    QCOMPARE(text, QStringLiteral("錯誤：未輸入足夠資料"));
    QVERIFY(m_form->ui.pad24->isVisible());
    QVERIFY(!m_form->ui.pad24->isMarked());
    QVERIFY(!m_form->timer(lesson::Timer::Close24)->isActive());
}

void KeyboardTest::keysWithNoPadInView_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no pad open") << "closed";
    QTest::newRow("pad marked") << "marked";
    QTest::newRow("marked pad reopened by a redisplay") << "reopened";
}

// Without a pad in view the keys do what they always did: the answer labels
// keep their text and the scroll bar its keys.
void KeyboardTest::keysWithNoPadInView()
{
    QFETCH(QString, state);
    MainWindow &f = *m_form;
    if (state != "closed") {
        openPad(f.ui.pad24);
        click(tile(f.ui.pad24, "3"));
        click(f.ui.submit24);
        QVERIFY(padShownMarked(f.ui.pad24));
        if (state == "reopened") {
            act(f, "scroll 30"); // a redisplay opens the mode's pad again
            QVERIFY(padShownMarked(f.ui.pad24));
        }
    }
    const QString before12 = f.ui.answer12->text(), before24 = f.ui.answer24->text();
    const QString result = f.ui.mark24->text();
    f.ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    act(f, "scroll 100");
    for (char c : {'1', ':', 'a', 'p', 'x'})
        type(charPress(c));
    for (const QString &text : {QStringLiteral("上午"), QStringLiteral("分")})
        type(commit(text));
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        type(key);
    QCOMPARE(f.ui.answer12->text(), before12);
    QCOMPARE(f.ui.answer24->text(), before24);
    QCOMPARE(f.ui.mark24->text(), result);
    QVERIFY(f.isVisible());

    const QList<std::pair<Qt::Key, int>> scrolling = {
        {Qt::Key_Down, 101}, {Qt::Key_Up, 100}, {Qt::Key_PageDown, 101}, {Qt::Key_PageUp, 100},
        {Qt::Key_End, 1440}, {Qt::Key_Home, 0}};
    for (const auto &[key, position] : scrolling) {
        type(key);
        QCOMPARE(f.ui.rulerScrollBar->value(), position);
        QCOMPARE(f.lesson().minute(), position);
    }
}

void KeyboardTest::tilesByTabArrowsAndSpace()
{
    MainWindow &f = *m_form;
    AnswerPad *pad = f.ui.pad24;
    openPad(pad);
    f.ui.showOnly12->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Tab);
    QCOMPARE(focused(), f.ui.submit24);
    type(Qt::Key_Tab);
    QCOMPARE(focused(), f.ui.cancel24);
    type(Qt::Key_Tab); // the tiles come after the two buttons
    QCOMPARE(focused(), tile(pad, "上午"));
    type(Qt::Key_Right);
    QCOMPARE(focused(), tile(pad, "下午"));

    // Space presses the focused tile.
    QSignalSpy clicks(tile(pad, "下午"), &QAbstractButton::clicked);
    type(Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(f.ui.answer24->text(), QStringLiteral("下午"));

    // The last tile leads on to the rest of the window's tab chain.
    tile(pad, "9")->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Tab);
    QVERIFY(focused() && focused()->parentWidget() != pad);

    // Tiles of a closed pad are out of Tab's reach.
    f.ui.cancel24->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    QVERIFY(pad->isHidden());
    for (int i = 0; i < 20; ++i) {
        type(Qt::Key_Tab);
        QVERIFY(focused() && focused()->parentWidget() != pad);
    }
}

void KeyboardTest::arrowsMoveBetweenTiles_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    const struct { const char *from; Qt::Key key; const char *to; } moves[] = {
        {"上午", Qt::Key_Left, "上午"}, {"上午", Qt::Key_Right, "下午"}, {"下午", Qt::Key_Right, "時"},
        {"時", Qt::Key_Down, ":"},      {":", Qt::Key_Down, "4"},        {"4", Qt::Key_Right, "5"},
        {"5", Qt::Key_Down, "5"},       {"5", Qt::Key_Up, ":"},          {":", Qt::Key_Up, "時"},
        {"時", Qt::Key_Right, "分"},    {"分", Qt::Key_Right, "DEL"},    {"DEL", Qt::Key_Right, "DEL"},
        {"DEL", Qt::Key_Down, ":"},     {":", Qt::Key_Left, "p.m."},     {"p.m.", Qt::Key_Up, "下午"},
        {"下午", Qt::Key_Up, "下午"}};
    for (const char *pad : {"12", "24"})
        for (const auto &m : moves)
            QTest::addRow("pad%s %s %s", pad, m.from, qPrintable(QKeySequence(m.key).toString()))
                << pad << QString::fromUtf8(m.from) << m.key << QString::fromUtf8(m.to);
}

// Left and right along a row, up and down to the nearest tile of the next
// row; no move past the pad's edge, nor to a tile of another row sideways.
void KeyboardTest::arrowsMoveBetweenTiles()
{
    QFETCH(QString, pad);
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    AnswerPad *open = this->pad(pad);
    openPad(open);
    tile(open, from)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), tile(open, from));
    type(key);
    QVERIFY2(focused() == tile(open, to), qPrintable("got " + textOf(focused())));
    // A move presses nothing.
    QCOMPARE(QString::fromStdString(m_form->lesson().pad(open == m_form->ui.pad12 ? lesson::Notation::Twelve
                                                                                  : lesson::Notation::TwentyFour).answer),
             QStringLiteral("?"));
}

// A focused tile shows a 2-pixel outline in its text colour; the mouse gives
// no tile the focus, and an unfocused tile looks as it always did.
void KeyboardTest::focusOutlineOnlyFromTheKeyboard()
{
    MainWindow &f = *m_form;
    openPad(f.ui.pad24);
    QAbstractButton *seven = tile(f.ui.pad24, "7");
    const QImage plain = seven->grab().toImage();
    const QColor fill(128, 255, 128), blue(0, 0, 255);
    QCOMPARE(plain.pixelColor(0, 0), fill);

    f.ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    click(seven);
    QCOMPARE(focused(), f.ui.rulerScrollBar);
    QCOMPARE(f.ui.answer24->text(), QStringLiteral("7"));
    QCOMPARE(seven->grab().toImage(), plain);

    seven->setFocus(Qt::TabFocusReason);
    const QImage outlined = seven->grab().toImage();
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(seven->width() - 1, 20),
                           QPoint(12, seven->height() - 2)})
        QCOMPARE(outlined.pixelColor(p), blue);
    QCOMPARE(outlined.pixelColor(2, 2), fill);

    type(Qt::Key_Tab);
    QCOMPARE(seven->grab().toImage(), plain);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
