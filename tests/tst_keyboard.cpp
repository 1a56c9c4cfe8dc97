// The window from the keyboard: where the focus goes when its control goes,
// push buttons and radio groups under their keys, and answers typed on the
// open pad. Every key goes through the window, as a real key press does, to
// whatever has the focus.
#include "formfixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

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
    void tabLeavesTheRadioGroup();

    void padKeys_data();
    void padKeys();
    void submitAndCancelFromAnywhere_data();
    void submitAndCancelFromAnywhere();
    void emptyAnswerByReturnShowsTheMessage();
    void keysWithNoPadInView_data();
    void keysWithNoPadInView();
    void tilesByTabArrowsAndSpace();
    void focusOutlineOnlyFromTheKeyboard();

private:
    void type(const Press &p);
    void type(Qt::Key key) { type(keyPress(key)); }
    QWindow *window() const { return m_form->windowHandle(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    void bringUpQuestionButton();
    void askQuestion(std::deque<int> draws);
    TLabel *tile(TPanel *pane, const QString &caption);
    void openPad(TPanel *pane);
    void focusOn(const QString &where, TPanel *pane);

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
    click(m_form->ui.pad24.cancel);
    QVERIFY(m_form->ui.askButton->isVisible());
}

void KeyboardTest::askQuestion(std::deque<int> draws)
{
    m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::move(draws)));
    if (m_form->ui.askButton->isHidden())
        bringUpQuestionButton();
    click(m_form->ui.askButton);
}

TLabel *KeyboardTest::tile(TPanel *pane, const QString &caption)
{
    for (TLabel *label : pane->findChildren<TLabel *>()) {
        if (label->caption() == caption && label->fillColor())
            return label;
    }
    return nullptr;
}

void KeyboardTest::openPad(TPanel *pane)
{
    click(pane == m_form->ui.pad24.panel ? m_form->ui.showOnly12 : m_form->ui.showOnly24);
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->height(), 410);
}

void KeyboardTest::focusOn(const QString &where, TPanel *pane)
{
    if (where == "window")
        m_form->setFocus(Qt::OtherFocusReason);
    else if (where == "scroll bar")
        m_form->ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    else if (where == "radio button")
        m_form->ui.chinese->setFocus(Qt::TabFocusReason);
    else if (where == "tile")
        tile(pane, "7")->setFocus(Qt::TabFocusReason);
    else
        QFAIL(qPrintable("no place " + where));
}

// --- Focus ---------------------------------------------------------------

// Qt hands the focus of a control that goes to the next one in the tab chain,
// here the exit button, which Space would then press.
void KeyboardTest::focusStaysWithTheWindow_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("question button hides itself") << "question";
    QTest::newRow("cancel hides the panel") << "cancel";
    QTest::newRow("reveal hides the panel") << "reveal";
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
        openPad(f.ui.pad24.panel);
        f.ui.pad24.cancel->setFocus(Qt::TabFocusReason);
        type(Qt::Key_Space);
        QVERIFY(f.ui.pad24.panel->isHidden());
    } else if (step == "reveal") {
        openPad(f.ui.pad12.panel);
        f.ui.pad12.submit->setFocus(Qt::TabFocusReason);
        click(f.ui.pad12.panel);
        QVERIFY(f.ui.pad12.panel->isHidden());
    } else if (step == "language") {
        bringUpQuestionButton();
        f.ui.chinese->setFocus(Qt::TabFocusReason);
        f.ui.askButton->click(); // no focus change of its own: the focus stays put until it disables
        QVERIFY(!f.ui.chinese->isEnabled());
    } else if (step == "mark") {
        openPad(f.ui.pad24.panel);
        click(tile(f.ui.pad24.panel, "1"));
        f.ui.pad24.submit->setFocus(Qt::TabFocusReason);
        type(Qt::Key_Space);
        QVERIFY(f.ui.pad24.panel->height() < 410);
        // The cut-off button is out of reach: Space cannot mark it twice.
        QVERIFY(!(f.ui.pad24.submit->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(focused(), m_form.get());
    QVERIFY(!f.ui.exitButton->hasFocus());

    type(Qt::Key_Space);
    QVERIFY2(f.isVisible(), "Space ended the program");
    QCOMPARE(focused(), m_form.get());
    // Only Tab moves it on, to the first control in the tab chain.
    type(Qt::Key_Tab);
    QCOMPARE(focused(), f.ui.rulerScrollBar);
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

    f.ui.askButton->click(); // hides the question button
    QCOMPARE(f.focusWidget(), m_form.get());
    f.ui.pad24.cancel->click(); // shows it again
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
    QVERIFY(m_form->ui.pad24.panel->isVisible()); // the question's panel
    QCOMPARE(m_form->lesson().minute(), 100);

    // Return on a focused exit button ends the program, as Space does.
    if (key != Qt::Key_Space) {
        m_form->ui.exitButton->setFocus(Qt::TabFocusReason);
        type(key);
        QVERIFY(!m_form->isVisible());
    }
}

void KeyboardTest::arrowsMoveTheRadioSelection_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("to");

    QTest::newRow("mode right") << "cbShow12and24" << Qt::Key_Right << "" << "cbOnlyShow12";
    QTest::newRow("mode down") << "cbShow12and24" << Qt::Key_Down << "" << "cbOnlyShow12";
    QTest::newRow("mode left wraps") << "cbShow12and24" << Qt::Key_Left << "" << "cbOnlyShow24";
    QTest::newRow("mode right wraps") << "cbOnlyShow24" << Qt::Key_Right << "" << "cbShow12and24";
    QTest::newRow("mode up") << "cbOnlyShow24" << Qt::Key_Up << "" << "cbOnlyShow12";
    QTest::newRow("mode skips a disabled one") << "cbShow12and24" << Qt::Key_Right << "cbOnlyShow12" << "cbOnlyShow24";
    QTest::newRow("language right") << "cbChin" << Qt::Key_Right << "" << "cbEng";
    QTest::newRow("language wraps") << "cbEng" << Qt::Key_Down << "" << "cbChin";
    QTest::newRow("language, the other disabled") << "cbChin" << Qt::Key_Right << "cbEng" << "cbChin";
}

void KeyboardTest::arrowsMoveTheRadioSelection()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, disabled);
    QFETCH(QString, to);
    MainWindow &f = *m_form;
    auto *start = f.findChild<TRadioButton *>(from);
    auto *target = f.findChild<TRadioButton *>(to);
    start->setChecked(true);
    if (!disabled.isEmpty())
        f.findChild<TRadioButton *>(disabled)->setEnabled(false);
    start->setFocus(Qt::TabFocusReason);

    QList<TRadioButton *> group = start->parentWidget()->findChildren<TRadioButton *>(Qt::FindDirectChildrenOnly);
    QMap<QString, int> clicks; // each newly selected button, once
    for (TRadioButton *b : group)
        connect(b, &QAbstractButton::toggled, this, [&clicks, b](bool on) { clicks[b->objectName()] += on; });

    type(key);
    QVERIFY(target->isChecked());
    QCOMPARE(focused(), target);
    for (TRadioButton *b : group) {
        QCOMPARE(b->isChecked(), b == target);
        // Only the selected button is a tab stop.
        QCOMPARE(bool(b->focusPolicy() & Qt::TabFocus), b == target);
        QCOMPARE(clicks.value(b->objectName()), b == target && target != start ? 1 : 0);
    }
    // The click handler ran: the mode's panel or the language frame followed.
    if (to == "cbOnlyShow12")
        QVERIFY(f.ui.pad24.panel->isVisible());
    if (to == "cbOnlyShow24")
        QVERIFY(f.ui.pad12.panel->isVisible());
    if (to == "cbEng")
        QCOMPARE(f.ui.languageFrame->x(), f.ui.english->x() - 20);
    QVERIFY(f.isVisible());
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
    type(Qt::Key_Tab); // out of the group, into the open panel
    QCOMPARE(focused(), f.ui.pad24.submit);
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
    for (const char *pad : {"pane12", "pane24"}) {
        for (const auto &[name, press] : keys) {
            QTest::addRow("%s %s", pad, name) << pad << "window" << press << answers[name];
        }
        for (const char *focus : {"scroll bar", "radio button", "tile"}) {
            QTest::addRow("%s 7 on a %s", pad, focus) << pad << focus << charPress('7') << "17";
            QTest::addRow("%s Delete on a %s", pad, focus) << pad << focus << keyPress(Qt::Key_Delete) << "?";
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
    TPanel *pane = f.findChild<TPanel *>(pad);
    TLabel *ans = pane == f.ui.pad12.panel ? f.ui.pad12.answer : f.ui.pad24.answer;
    TLabel *other = pane == f.ui.pad12.panel ? f.ui.pad24.answer : f.ui.pad12.answer;
    // The other pad's answer is "9": "DEL" resets both answers, as its click does.
    openPad(pane == f.ui.pad12.panel ? f.ui.pad24.panel : f.ui.pad12.panel);
    type(charPress('9'));
    openPad(pane);
    focusOn(focus, pane);
    type(charPress('1'));
    QCOMPARE(ans->caption(), QStringLiteral("1"));

    QSignalSpy scrolls(f.ui.rulerScrollBar, &QAbstractSlider::valueChanged);
    type(press);
    QCOMPARE(ans->caption(), answer);
    QCOMPARE(other->caption(), answer == "?" ? "?" : "9");
    QCOMPARE(scrolls.count(), 0);
    QVERIFY(pane->isVisible());
    QVERIFY(f.isVisible());
}

void KeyboardTest::submitAndCancelFromAnywhere_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    for (const char *pad : {"pane12", "pane24"})
        for (const char *focus : {"window", "scroll bar", "radio button", "tile"})
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::addRow("%s %s %s", pad, focus, key == Qt::Key_Escape ? "Escape" : key == Qt::Key_Return ? "Return" : "Enter")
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
    TPanel *pane = f.findChild<TPanel *>(pad);
    const bool left = pane == f.ui.pad12.panel;
    TButton *okay = left ? f.ui.pad12.submit : f.ui.pad24.submit;
    TButton *cancel = left ? f.ui.pad12.cancel : f.ui.pad24.cancel;
    openPad(pane);
    focusOn(focus, pane);
    QSignalSpy okays(okay, &QAbstractButton::clicked), cancels(cancel, &QAbstractButton::clicked);
    type(charPress('1'));
    type(key);
    if (key == Qt::Key_Escape) {
        QCOMPARE(cancels.count(), 1);
        QCOMPARE(okays.count(), 0);
        QVERIFY(pane->isHidden());
        QVERIFY(f.ui.askButton->isVisible());
        QCOMPARE((left ? f.ui.pad12.answer : f.ui.pad24.answer)->caption(), QStringLiteral("?"));
    } else {
        QCOMPARE(okays.count(), 1);
        QCOMPARE(cancels.count(), 0);
        QCOMPARE(pane->height(), okay->y() - 2);
        QCOMPARE((left ? f.ui.pad12.mark : f.ui.pad24.mark)->caption(), QString(QChar(0xF0FB)));
        // Marked: the keys no longer reach the pad, nor mark it again.
        type(charPress('2'));
        type(Qt::Key_Backspace);
        type(key);
        QCOMPARE(okays.count(), 1);
        QCOMPARE((left ? f.ui.pad12.answer : f.ui.pad24.answer)->caption(), QStringLiteral("1"));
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
    QCOMPARE(m_form->ui.pad24.panel->height(), 410);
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
        openPad(f.ui.pad24.panel);
        click(tile(f.ui.pad24.panel, "3"));
        click(f.ui.pad24.submit);
        QVERIFY(f.ui.pad24.panel->height() < 410);
        if (state == "reopened") {
            f.ui.rulerScrollBar->setPosition(30); // a redisplay reopens the mode's panel
            QVERIFY(f.ui.pad24.panel->isVisible());
        }
    }
    const QString before12 = f.ui.pad12.answer->caption(), before24 = f.ui.pad24.answer->caption();
    const QString result = f.ui.pad24.mark->caption();
    f.ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    f.ui.rulerScrollBar->setPosition(100);
    for (char c : {'1', ':', 'a', 'p', 'x'})
        type(charPress(c));
    for (const QString &text : {QStringLiteral("上午"), QStringLiteral("分")})
        type(commit(text));
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        type(key);
    QCOMPARE(f.ui.pad12.answer->caption(), before12);
    QCOMPARE(f.ui.pad24.answer->caption(), before24);
    QCOMPARE(f.ui.pad24.mark->caption(), result);
    QVERIFY(f.isVisible());

    const QList<std::pair<Qt::Key, int>> scrolling = {
        {Qt::Key_Down, 101}, {Qt::Key_Up, 100}, {Qt::Key_PageDown, 101}, {Qt::Key_PageUp, 100},
        {Qt::Key_End, 1440}, {Qt::Key_Home, 0}};
    for (const auto &[key, position] : scrolling) {
        type(key);
        QCOMPARE(f.ui.rulerScrollBar->position(), position);
    }
}

void KeyboardTest::tilesByTabArrowsAndSpace()
{
    MainWindow &f = *m_form;
    openPad(f.ui.pad24.panel);
    f.ui.showOnly12->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Tab);
    QCOMPARE(focused(), f.ui.pad24.submit);
    type(Qt::Key_Tab);
    QCOMPARE(focused(), f.ui.pad24.cancel);
    type(Qt::Key_Tab); // the tiles come after the two buttons
    QCOMPARE(focused(), tile(f.ui.pad24.panel, "上午"));

    // Left and right along a row, up and down to the nearest tile of the
    // next row; no move past the pad's edge.
    const QList<std::pair<Qt::Key, QString>> moves = {
        {Qt::Key_Left, "上午"}, {Qt::Key_Right, "下午"}, {Qt::Key_Right, "時"}, {Qt::Key_Down, ":"},
        {Qt::Key_Down, "4"}, {Qt::Key_Right, "5"}, {Qt::Key_Down, "5"}, {Qt::Key_Up, ":"},
        {Qt::Key_Up, "時"}, {Qt::Key_Right, "分"}, {Qt::Key_Right, "DEL"}, {Qt::Key_Right, "DEL"},
        {Qt::Key_Down, ":"}, {Qt::Key_Left, "p.m."}, {Qt::Key_Up, "下午"}, {Qt::Key_Up, "下午"}};
    for (const auto &[key, caption] : moves) {
        type(key);
        QVERIFY2(focused() == tile(f.ui.pad24.panel, caption), qPrintable(caption + " got " + (qobject_cast<PaintedControl *>(focused()) ? qobject_cast<PaintedControl *>(focused())->caption() : QStringLiteral("-"))));
    }

    // Space presses the focused tile.
    QSignalSpy clicks(tile(f.ui.pad24.panel, "下午"), &PaintedControl::clicked);
    type(Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(f.ui.pad24.answer->caption(), QStringLiteral("下午"));

    // The last tile leads on to the rest of the window's tab chain.
    tile(f.ui.pad24.panel, "9")->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Tab);
    QVERIFY(focused() && focused()->parentWidget() != f.ui.pad24.panel);

    // Tiles of a closed pad are out of Tab's reach.
    f.ui.pad24.cancel->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    QVERIFY(f.ui.pad24.panel->isHidden());
    for (int i = 0; i < 20; ++i) {
        type(Qt::Key_Tab);
        QVERIFY(focused() && focused()->parentWidget() != f.ui.pad24.panel);
    }
}

// A focused tile shows a 2-pixel outline in its text colour; the mouse gives
// no tile the focus, and an unfocused tile looks as it always did.
void KeyboardTest::focusOutlineOnlyFromTheKeyboard()
{
    MainWindow &f = *m_form;
    openPad(f.ui.pad24.panel);
    TLabel *seven = tile(f.ui.pad24.panel, "7");
    const QImage plain = seven->grab().toImage();
    const QColor fill(128, 255, 128), blue(0, 0, 255);
    QCOMPARE(plain.pixelColor(0, 0), fill);

    f.ui.rulerScrollBar->setFocus(Qt::TabFocusReason);
    click(seven);
    QCOMPARE(focused(), f.ui.rulerScrollBar);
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
