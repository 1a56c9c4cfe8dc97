// What a screen reader hears of the window: each control's role, name,
// states and actions through Qt's accessibility interfaces and the program's
// own for its frames and pictures.
#include "announcer.h"
#include "answerpad.h"
#include "formfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using exercise::Tile;
using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *accessible(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    Q_ASSERT(iface);
    return iface;
}

bool sawEvent(QWidget *w, QAccessible::Event type)
{
    for (const QAccessibleEvent *event : QTestAccessibility::events())
        if (event->object() == w && event->type() == type)
            return true;
    return false;
}

bool shown(QWidget *w)
{
    return !accessible(w)->state().invisible;
}

bool offersPress(QWidget *w)
{
    QAccessibleActionInterface *action = accessible(w)->actionInterface();
    return action && action->actionNames().contains(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rolesAndNames_data();
    void rolesAndNames();
    void everyControlIsReadAsWhatItIs();
    void nameFollowsTheText_data();
    void nameFollowsTheText();
    void choiceButtonsCarryTheirCheckedState();
    void choiceButtonActionSelectsLikeAClick();
    void answerPanelsAreNamedByTheirPrompt();
    void rulerIsDescribedByItsMinute();
    void tilePressAddsTheTileAsAClickDoes_data();
    void tilePressAddsTheTileAsAClickDoes();
    void outOfReachCannotBePressed_data();
    void outOfReachCannotBePressed();
    void markedPadIsRead();
    void coveredControlsAreOutOfView();
    void coverAndPadsArePressedAsTheMouseDoes();
    void picturesDescribeWhatTheyShow();
    void stepIsAnnouncedOnceAfterItsFocus_data();
    void stepIsAnnouncedOnceAfterItsFocus();
    void announcementReachesTheReaderAndDrawsNothing();
    void rulerDescriptionLeavesOutACoveredTime();

private:
    QWidget *control(const QString &name) const;

    std::unique_ptr<MainWindow> m_form;
};

void AccessibilityTest::initTestCase()
{
    QTestAccessibility::initialize();
    // As if a screen reader were listening: only then does Qt hand on events.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    m_form = showForm();
    QTestAccessibility::clearEvents();
}

void AccessibilityTest::cleanup()
{
    m_form.reset();
    QTestAccessibility::clearEvents();
}

// A control by its name in the form; a pad's tile by "tile<pad>:<text>".
QWidget *AccessibilityTest::control(const QString &name) const
{
    if (name.startsWith(QLatin1String("tile"))) {
        const AnswerPad *pad = name.mid(4, 2) == QLatin1String("12") ? m_form->ui.pad12 : m_form->ui.pad24;
        const QString text = name.mid(name.indexOf(QLatin1Char(':')) + 1);
        for (Tile tile : exercise::Tiles)
            if (QString::fromStdString(std::string(exercise::tileText(tile))) == text)
                return pad->tile(tile);
        return nullptr;
    }
    if (name == m_form->objectName())
        return m_form.get();
    return m_form->findChild<QWidget *>(name);
}

void AccessibilityTest::rolesAndNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");

    using R = QAccessible::Role;
    QTest::newRow("window") << "MainWindow" << R::Window << "十二小時報時制／二十四小時報時制" << true;
    // Texts read as what they show.
    QTest::newRow("24-hour text") << "time24" << R::StaticText << "00:00" << true;
    QTest::newRow("12-hour text") << "time12" << R::StaticText << "上午12時0分" << true;
    QTest::newRow("heading") << "heading24" << R::StaticText << "24小時報時制" << true;
    QTest::newRow("ruler heading") << "rulerHeading12" << R::StaticText << "12小時報時制" << true;
    QTest::newRow("caption bar text") << "title" << R::StaticText
                                      << "\u3000Orvelin\u3000認識十二小時報時制  /  二十四小時報時制" << true;
    QTest::newRow("teacher version") << "teacherVersion" << R::StaticText << "TEACHER VERSION" << true;
    QTest::newRow("credit") << "credit" << R::StaticText << "製作：Orvelin 教室" << true;
    QTest::newRow("banner") << "scrollBanner" << R::StaticText
                            << "請捲動時間尺以熟識12小時制與24小時制間的關係" << true;
    QTest::newRow("hint") << "hint12" << R::StaticText << "正確答案" << false;
    QTest::newRow("answer") << "answer24" << R::StaticText << "?" << false;
    QTest::newRow("prompt") << "prompt24" << R::StaticText << "請輸入答案" << false;
    QTest::newRow("empty mark") << "mark24" << R::StaticText << "答案結果" << false;
    QTest::newRow("question arrow") << "questionArrow" << R::StaticText << "箭頭" << false;
    QTest::newRow("ruler cover") << "rulerCover" << R::StaticText << "時間尺已隱藏" << false;

    // Tiles and buttons are pressed.
    QTest::newRow("tile 上午") << "tile12:上午" << R::Button << "上午" << false;
    QTest::newRow("tile a.m.") << "tile24:a.m." << R::Button << "a.m." << false;
    QTest::newRow("tile :") << "tile12::" << R::Button << ":" << false;
    QTest::newRow("tile 0") << "tile24:0" << R::Button << "0" << false;
    QTest::newRow("tile DEL") << "tile12:DEL" << R::Button << "DEL" << false;
    QTest::newRow("submit") << "submit24" << R::Button << "提交答案" << false;
    QTest::newRow("cancel") << "cancel12" << R::Button << "取消" << false;
    QTest::newRow("ask") << "askButton" << R::Button << "出題" << false;
    QTest::newRow("exit") << "quitButton" << R::Button << "離開" << true;
    QTest::newRow("speak 12") << "speak12" << R::Button << "讀出12小時制時間" << true;
    QTest::newRow("speak 24") << "speak24" << R::Button << "讀出24小時制時間" << true;

    // The choices.
    QTest::newRow("Chinese") << "chinese" << R::RadioButton << "中文顯示" << true;
    QTest::newRow("English") << "english" << R::RadioButton << "英文顯示" << true;
    QTest::newRow("both") << "showBoth" << R::RadioButton << "同時顯示" << true;
    QTest::newRow("only 12") << "showOnly12" << R::RadioButton << "只顯示12小時制" << true;
    QTest::newRow("only 24") << "showOnly24" << R::RadioButton << "只顯示24小時制" << true;
    QTest::newRow("ruler switch") << "rulerSwitch" << R::CheckBox << "顯示時間尺" << true;

    // Pictures and groups.
    QTest::newRow("clock picture") << "clockPicture" << R::Graphic << "時鐘圖畫" << true;
    QTest::newRow("ruler") << "rulerPicture" << R::Graphic << "時間尺" << true;
    QTest::newRow("ruler scroll bar") << "rulerScrollBar" << R::ScrollBar << "捲動時間尺" << true;
    QTest::newRow("ruler panel") << "rulerPanel" << R::Grouping << "時間尺" << true;
    QTest::newRow("12-hour pad") << "pad12" << R::Grouping << "請輸入答案" << false;
    QTest::newRow("24-hour pad") << "pad24" << R::Grouping << "請輸入答案" << false;
    QTest::newRow("display choices") << "modePanel" << R::Grouping << "顯示方式" << true;
    QTest::newRow("title bar") << "titleBar" << R::Grouping << "標題列" << true;

    // Frames, lines and the pointer box are for the eye only.
    for (const char *decoration : {"rightLine", "leftLine", "bottomLine", "languageFrame", "modeFrame",
                                   "rulerFrame", "rulerBevel", "pointer", "padFace12", "padFace24"})
        QTest::newRow(decoration) << decoration << R::Separator << QString() << false;
}

void AccessibilityTest::rolesAndNames()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, shown);

    QWidget *w = this->control(control);
    QVERIFY2(w, qPrintable(control));
    QAccessibleInterface *iface = accessible(w);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(!iface->state().invisible, shown);
}

// A control added to the form later is read as something too: nothing is
// a filler, and only what is drawn for the eye alone goes without a name.
void AccessibilityTest::everyControlIsReadAsWhatItIs()
{
    const QList<QWidget *> controls = m_form->findChildren<QWidget *>();
    QVERIFY(!controls.isEmpty());
    QStringList odd;
    for (QWidget *w : controls) {
        QAccessibleInterface *iface = accessible(w);
        const QString what = w->objectName() + QLatin1Char('(') + QLatin1String(w->metaObject()->className())
                             + QLatin1Char(')');
        const bool decoration = iface->role() == QAccessible::Separator;
        if (iface->role() == QAccessible::Client)
            odd << what + QStringLiteral(" a filler");
        else if (iface->text(QAccessible::Name).isEmpty() != decoration)
            odd << what + (decoration ? QStringLiteral(" a named decoration") : QStringLiteral(" unnamed"));
        else if (decoration && (!iface->state().invisible || !iface->text(QAccessible::Description).isEmpty()))
            odd << what + QStringLiteral(" a decoration shown to the reader");
    }
    QVERIFY2(odd.isEmpty(), qPrintable(odd.join(QStringLiteral(", "))));
}

void AccessibilityTest::nameFollowsTheText_data()
{
    QTest::addColumn<QString>("before"); // the lesson's actions before the change
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("time text") << "" << "scroll 754" << "time24" << "12:34";
    QTest::newRow("the same time again") << "scroll 754" << "scroll 754" << "time24" << "12:34";
    QTest::newRow("12-hour text") << "" << "scroll 754" << "time12" << "下午12時34分";
    QTest::newRow("answer") << "mode 24" << "type 12 上午 8 時" << "answer12" << "上午8時";
    QTest::newRow("marked answer") << "mode 24; type 12 上午 8 時" << "submit 12" << "answer12" << "上午8時";
    QTest::newRow("tick") << "ask 545 0; type 24 0 9 : 0 5" << "submit 24" << "mark24" << "正確";
    QTest::newRow("cross") << "ask 545 1 0; type 12 上午 0 9 時 0 5 分" << "submit 12" << "mark12" << "錯誤";
    QTest::newRow("mark cleared") << "ask 545 0; type 24 1; submit 24" << "reactivated" << "mark24" << "答案結果";
    QTest::newRow("arrow") << "" << "ask 750 1 1" << "questionArrow" << "向左箭頭";
    QTest::newRow("arrow turned") << "ask 750 1 1; cancel 12" << "ask 545 0" << "questionArrow" << "向右箭頭";
    QTest::newRow("hint emptied") << "ask 545 0; type 24 1; submit 24; end close24" << "end hint" << "hint24"
                                  << "正確答案";
}

void AccessibilityTest::nameFollowsTheText()
{
    QFETCH(QString, before);
    QFETCH(QString, change);
    QFETCH(QString, control);
    QFETCH(QString, name);

    act(*m_form, before);
    QWidget *w = this->control(control);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(w);
    const QString was = iface->text(QAccessible::Name);
    QTestAccessibility::clearEvents();
    act(*m_form, change);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A reader hears of every change of name, and of nothing else.
    QCOMPARE(sawEvent(w, QAccessible::NameChanged), name != was);
}

void AccessibilityTest::choiceButtonsCarryTheirCheckedState()
{
    const Ui::MainWindow &ui = m_form->ui;
    for (QAbstractButton *radio : {static_cast<QAbstractButton *>(ui.chinese), static_cast<QAbstractButton *>(ui.showBoth)}) {
        const QAccessible::State state = accessible(radio)->state();
        QVERIFY(state.checkable);
        QVERIFY(state.checked);
    }
    for (QAbstractButton *radio : {static_cast<QAbstractButton *>(ui.english), static_cast<QAbstractButton *>(ui.showOnly12),
                                   static_cast<QAbstractButton *>(ui.showOnly24)}) {
        const QAccessible::State state = accessible(radio)->state();
        QVERIFY(state.checkable);
        QVERIFY(!state.checked);
    }
    QVERIFY(accessible(ui.rulerSwitch)->state().checked);

    // A click on another choice is heard as a change of both.
    click(ui.showOnly24);
    QVERIFY(accessible(ui.showOnly24)->state().checked);
    QVERIFY(!accessible(ui.showBoth)->state().checked);
    QVERIFY(sawEvent(ui.showOnly24, QAccessible::StateChanged));
    QVERIFY(sawEvent(ui.showBoth, QAccessible::StateChanged));

    // The lesson's own change of a choice too: a question covers the ruler.
    QTestAccessibility::clearEvents();
    act(*m_form, "ask 545 0");
    QVERIFY(!accessible(ui.rulerSwitch)->state().checked);
    QVERIFY(sawEvent(ui.rulerSwitch, QAccessible::StateChanged));
    QVERIFY(accessible(ui.showOnly12)->state().checked);
    QVERIFY(sawEvent(ui.showOnly12, QAccessible::StateChanged));
}

// The reader's action on a choice does what a click does: it selects the
// button once, and never clears the selected one.
void AccessibilityTest::choiceButtonActionSelectsLikeAClick()
{
    const Ui::MainWindow &ui = m_form->ui;
    QAccessibleActionInterface *action = accessible(ui.english)->actionInterface();
    QVERIFY(action);
    QSignalSpy clicks(ui.english, &QAbstractButton::toggled);
    const int chineseFrame = ui.languageFrame->x();

    const QStringList names = action->actionNames();
    QVERIFY(names.contains(QAccessibleActionInterface::toggleAction()));
    // Each action twice: the second finds the button selected already.
    for (const QString &name : names + names) {
        if (name == QAccessibleActionInterface::setFocusAction())
            continue;
        action->doAction(name);
        QVERIFY2(ui.english->isChecked(), qPrintable(name));
        QVERIFY(!ui.chinese->isChecked());
    }
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m_form->lesson().language(), TextLanguage::English);
    QCOMPARE(ui.languageFrame->x(), ui.english->x() - 20);
    QVERIFY(ui.languageFrame->x() != chineseFrame);

    // A choice the question locks offers nothing, as it takes no clicks.
    act(*m_form, "ask 545 0");
    QVERIFY(!ui.chinese->isEnabled());
    QAccessibleActionInterface *locked = accessible(ui.chinese)->actionInterface();
    QVERIFY(!locked->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    locked->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(m_form->lesson().language(), TextLanguage::English);
}

// A pad is read out by its prompt and described by what it is, open or
// marked alike.
void AccessibilityTest::answerPanelsAreNamedByTheirPrompt()
{
    const Ui::MainWindow &ui = m_form->ui;
    const struct
    {
        QWidget *pad;
        QLabel *prompt;
        QString description;
    } panels[] = {
        {ui.pad12, ui.prompt12, QStringLiteral("12小時制答案板")},
        {ui.pad24, ui.prompt24, QStringLiteral("24小時制答案板")},
    };
    for (const auto &p : panels) {
        QAccessibleInterface *iface = accessible(p.pad);
        QCOMPARE(iface->text(QAccessible::Name), p.prompt->text());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("請輸入答案"));
        QCOMPARE(iface->text(QAccessible::Description), p.description);
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), p.prompt);
    }
}

void AccessibilityTest::rulerIsDescribedByItsMinute()
{
    QAccessibleInterface *ruler = accessible(m_form->ui.rulerPicture);
    QCOMPARE(ruler->text(QAccessible::Description), QStringLiteral("上午12時0分 00:00"));

    QTestAccessibility::clearEvents();
    act(*m_form, "scroll 754");
    QCOMPARE(ruler->text(QAccessible::Name), QStringLiteral("時間尺"));
    QCOMPARE(ruler->text(QAccessible::Description), QStringLiteral("下午12時34分 12:34"));
    QVERIFY(sawEvent(m_form->ui.rulerPicture, QAccessible::DescriptionChanged));

    // Nothing new to hear when the texts stay.
    QTestAccessibility::clearEvents();
    act(*m_form, "scroll 754");
    QVERIFY(!sawEvent(m_form->ui.rulerPicture, QAccessible::DescriptionChanged));

    click(m_form->ui.english);
    QCOMPARE(ruler->text(QAccessible::Description),
             m_form->ui.time12->text() + QLatin1Char(' ') + QStringLiteral("12:34"));
    QCOMPARE(m_form->ui.time12->text(), QStringLiteral("12:34p.m."));
}

void AccessibilityTest::tilePressAddsTheTileAsAClickDoes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("pad");
    QTest::addColumn<Tile>("tile");

    // Only the 24-hour text shown: the 12-hour pad is open, and the other way round.
    QTest::newRow("上午 on the 12-hour pad") << "showOnly24" << 12 << Tile::Morning;
    QTest::newRow("digit on the 12-hour pad") << "showOnly24" << 12 << Tile::Digit9;
    QTest::newRow("colon on the 24-hour pad") << "showOnly12" << 24 << Tile::Colon;
    QTest::newRow("p.m. on the 24-hour pad") << "showOnly12" << 24 << Tile::PM;
}

void AccessibilityTest::tilePressAddsTheTileAsAClickDoes()
{
    QFETCH(QString, mode);
    QFETCH(int, pad);
    QFETCH(Tile, tile);

    click(control(mode));
    AnswerPad *panel = pad == 12 ? m_form->ui.pad12 : m_form->ui.pad24;
    QLabel *answer = pad == 12 ? m_form->ui.answer12 : m_form->ui.answer24;
    QAbstractButton *t = panel->tile(tile);
    QVERIFY(t->isVisible());
    QVERIFY(shown(t));
    const QString before = answer->text();

    // By a click.
    click(t);
    const QString clicked = answer->text();
    QVERIFY(clicked != before);

    // Cleared with DEL pressed by the reader, then the same tile pressed.
    QAbstractButton *del = panel->tile(Tile::Delete);
    QVERIFY(offersPress(del));
    accessible(del)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(answer->text(), before);

    QSignalSpy clicks(t, &QAbstractButton::clicked);
    QAccessibleActionInterface *press = accessible(t)->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->actionNames().first(), QAccessibleActionInterface::pressAction());
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(answer->text(), clicked);
    QCOMPARE(clicks.size(), 1);
}

void AccessibilityTest::outOfReachCannotBePressed_data()
{
    QTest::addColumn<QString>("script"); // the lesson's actions that put the control out of reach
    QTest::addColumn<QString>("control");

    const QString marked12 = QStringLiteral("mode 24; type 12 1; submit 12");
    QTest::newRow("tile of a closed pad") << "" << "tile12:上午";
    QTest::newRow("tile of a marked pad") << marked12 << "tile12:上午";
    QTest::newRow("DEL of a marked pad") << marked12 << "tile12:DEL";
    QTest::newRow("submit of a closed pad") << "" << "submit24";
    QTest::newRow("cancel of a marked pad") << marked12 << "cancel12";
    QTest::newRow("ask during a question") << "ask 545 0" << "askButton";
    QTest::newRow("ruler switch during a question") << "ask 545 0" << "rulerSwitch";
    QTest::newRow("language during a question") << "ask 545 0" << "english";
    QTest::newRow("cover while the ruler shows") << "" << "rulerCover";
}

// Where the mouse cannot reach a control, the reader cannot press it either:
// hidden with the pad or the ruler it belongs to, or disabled by a question.
// It offers no action, and doing one anyway changes nothing.
void AccessibilityTest::outOfReachCannotBePressed()
{
    QFETCH(QString, script);
    QFETCH(QString, control);

    act(*m_form, script);
    QWidget *w = this->control(control);
    QVERIFY(w);
    QVERIFY(!w->isVisible() || !w->isEnabled());
    const QString before = lessonscript::snapshot(m_form->lesson());
    QAccessibleActionInterface *action = accessible(w)->actionInterface();
    QVERIFY(action);
    QStringList offered;
    for (const QString &name : action->actionNames())
        if (name != QAccessibleActionInterface::setFocusAction())
            offered << name;
    QVERIFY2(offered.isEmpty(), qPrintable(offered.join(',')));

    // A message a wrong press would bring up goes at once.
    bool message = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            message = true;
            box->close();
        }
    });
    closer.start(0);
    auto *button = qobject_cast<QAbstractButton *>(w);
    QSignalSpy pressed(button ? static_cast<QObject *>(button) : this, button ? SIGNAL(pressed()) : SIGNAL(destroyed()));
    for (const QString &name : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        action->doAction(name);
    QVERIFY(!message);
    QCOMPARE(pressed.count(), 0); // no press went down that a click would follow
    QCOMPARE(lessonscript::snapshot(m_form->lesson()), before);
}

// The marked pad's answer and prompt stay in view and are read.
void AccessibilityTest::markedPadIsRead()
{
    const Ui::MainWindow &ui = m_form->ui;
    click(ui.showOnly24);
    click(ui.pad12->tile(Tile::Morning));
    act(*m_form, "submit 12");
    QVERIFY(padShownMarked(ui.pad12));
    QVERIFY(shown(ui.answer12));
    QVERIFY(shown(ui.prompt12));
    QVERIFY(shown(ui.mark12));
    QCOMPARE(accessible(ui.answer12)->text(QAccessible::Name), QStringLiteral("上午"));
    QCOMPARE(accessible(ui.mark12)->text(QAccessible::Name), QStringLiteral("錯誤"));
    // None of its controls is listed.
    QVERIFY(!shown(ui.submit12));
    QVERIFY(!shown(ui.cancel12));
    QVERIFY(!shown(ui.pad12->tile(Tile::Morning)));
}

// What the eye cannot see the reader does not list as shown: the time text
// under an open pad, the open pad under the marked one, the ruler under its
// cover.
void AccessibilityTest::coveredControlsAreOutOfView()
{
    const Ui::MainWindow &ui = m_form->ui;
    QVERIFY(shown(ui.time24));
    QVERIFY(shown(ui.time12));
    QVERIFY(!shown(ui.answer24));

    click(ui.showOnly12);
    QVERIFY(ui.pad24->isVisible());
    QVERIFY(!shown(ui.time24));
    QVERIFY(shown(ui.time12));
    QVERIFY(shown(ui.answer24));
    QVERIFY(shown(ui.pad24));

    // Revealed by a click on the pad beside its texts and controls, as the
    // window hands it on.
    const QPoint beside = ui.pad24->mapTo(m_form.get(), QPoint(5, 300));
    QWidget *under = m_form->childAt(beside);
    QVERIFY(under == ui.pad24 || ui.pad24->isAncestorOf(under));
    QVERIFY(!qobject_cast<QAbstractButton *>(under) && !qobject_cast<QLabel *>(under));
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, beside);
    QVERIFY(!ui.pad24->isVisible());
    QVERIFY(shown(ui.time24));
    QVERIFY(!shown(ui.answer24));
    QVERIFY(!shown(ui.pad24));

    // Marked, only the pad's answer and mark are heard, none of its controls.
    act(*m_form, "scroll 5; type 24 1; submit 24");
    QVERIFY(padShownMarked(ui.pad24));
    QVERIFY(!shown(ui.time24));
    QVERIFY(!shown(ui.submit24));
    QVERIFY(!shown(ui.pad24->tile(Tile::Delete)));
    QVERIFY(shown(ui.answer24));
    QVERIFY(shown(ui.mark24));
    QVERIFY(shown(ui.pad24));

    QVERIFY(shown(ui.rulerPicture));
    QVERIFY(shown(ui.rulerScrollBar));
    click(ui.rulerSwitch);
    QVERIFY(ui.rulerCover->isVisible());
    QVERIFY(!shown(ui.rulerPicture));
    QVERIFY(!shown(ui.rulerScrollBar));
    QVERIFY(!shown(ui.rulerHeading12));
    QVERIFY(shown(ui.rulerCover));
}

// The cover and a pad's surface are pressed by the reader as by the mouse,
// and only while they are in view.
void AccessibilityTest::coverAndPadsArePressedAsTheMouseDoes()
{
    const Ui::MainWindow &ui = m_form->ui;
    QVERIFY(!offersPress(ui.rulerCover));
    accessible(ui.rulerCover)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_form->lesson().pad(lesson::Notation::TwentyFour).text, lesson::Tint::Plain);

    // The cover in view: its press shows the 24-hour time, in red.
    click(ui.rulerSwitch);
    QVERIFY(offersPress(ui.rulerCover));
    accessible(ui.rulerCover)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_form->lesson().pad(lesson::Notation::TwentyFour).text, lesson::Tint::Wrong);

    // A marked pad's surface reveals the time below it, as a click beside its texts does.
    act(*m_form, "mode 24; type 12 1; submit 12");
    QVERIFY(padShownMarked(ui.pad12));
    QVERIFY(offersPress(ui.pad12));
    accessible(ui.pad12)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!ui.pad12->isVisible());
    QVERIFY(ui.time12->isVisible());
}

void AccessibilityTest::picturesDescribeWhatTheyShow()
{
    QAccessibleImageInterface *clock = accessible(m_form->ui.clockPicture)->imageInterface();
    QVERIFY(clock);
    QCOMPARE(clock->imageDescription(), QStringLiteral("時鐘圖畫"));
    QCOMPARE(clock->imageSize(), m_form->ui.clockPicture->size());
    QCOMPARE(clock->imagePosition(), m_form->ui.clockPicture->mapToGlobal(QPoint(0, 0)));
    QAccessibleImageInterface *ruler = accessible(m_form->ui.rulerPicture)->imageInterface();
    QVERIFY(ruler);
    QCOMPARE(ruler->imageDescription(), QStringLiteral("時間尺"));
    // Qt's labels answer as images too; a text label's is an empty one.
    if (QAccessibleImageInterface *text = accessible(m_form->ui.time24)->imageInterface()) {
        QVERIFY(text->imageSize().isEmpty());
        QVERIFY(text->imageDescription().isEmpty());
    }
}

// What a step changed is told to the reader once, as one sentence, after
// the step has moved the focus where it goes (the reader speaks that first).
void AccessibilityTest::stepIsAnnouncedOnceAfterItsFocus_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step"); // key CONTROL KEY | click CONTROL | ask (at 09:30) | close24
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("focus");

    QTest::newRow("scroll by key") << "" << "key rulerScrollBar Down" << "上午12時1分，00:01" << "rulerScrollBar";
    QTest::newRow("a mode opens a pad") << "scroll 570" << "click showOnly12"
                                        << "上午9時30分，請輸入答案，24小時制" << "showOnly12";
    QTest::newRow("a tile") << "mode 12" << "click tile24:0" << "0" << "";
    QTest::newRow("marked") << "mode 12; type 24 0" << "key MainWindow Return" << "錯誤" << "";
    QTest::newRow("the right answer, after 出題 takes the focus")
        << "mode 12; type 24 0; submit 24" << "close24" << "正確答案：00:00" << "askButton";
    QTest::newRow("nothing to tell") << "" << "click rulerSwitch" << "" << "";
    QTest::newRow("a listening question: its card, not its time")
        << "voices; listen on; mode 12; cancel 24" << "ask" << "請聽題，請輸入答案，24小時制" << "";
}

void AccessibilityTest::stepIsAnnouncedOnceAfterItsFocus()
{
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(QString, said);
    QFETCH(QString, focus);
    act(*m_form, before);
    QCoreApplication::processEvents(); // what the set-up had to say is said
    auto *announcer = m_form->findChild<Announcer *>();
    QVERIFY(announcer);
    QStringList heard, focusThen;
    connect(announcer, &Announcer::announced, this, [&](const QString &sentence) {
        heard << sentence;
        focusThen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    });

    const QStringList w = step.split(u' ');
    if (w[0] == u"key"_s) {
        QWidget *target = control(w[1]);
        target->setFocus();
        QTest::keyClick(target, w[2] == u"Down"_s ? Qt::Key_Down : Qt::Key_Return);
    } else if (w[0] == u"click"_s) {
        click(control(w[1]));
    } else if (w[0] == u"ask"_s) {
        m_form->setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{570, 0}));
        click(m_form->ui.askButton);
    } else {
        QMetaObject::invokeMethod(m_form->timer(lesson::Timer::Close24), "timeout");
    }
    QVERIFY(heard.isEmpty()); // not before the step is done
    QTest::qWait(50);
    if (said.isEmpty()) {
        QCOMPARE(heard, QStringList());
        return;
    }
    QCOMPARE(heard, QStringList{said});
    if (!focus.isEmpty())
        QCOMPARE(focusThen.value(0), focus);
}

// The sentence goes to the reader the way the running Qt has: its
// announcement event, or before Qt 6.8 a notification in a status line that
// comes into view, which the eye never sees.
void AccessibilityTest::announcementReachesTheReaderAndDrawsNothing()
{
    QTestAccessibility::clearEvents();
    act(*m_form, "scroll 2");
    QTest::qWait(50);
    const QString sentence = u"上午12時2分，00:02"_s;
    bool reached = false;
    for (const QAccessibleEvent *event : QTestAccessibility::events()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            reached |= static_cast<const QAccessibleAnnouncementEvent *>(event)->message() == sentence;
#else
        if (event->type() == QAccessible::ObjectShow) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(event->object());
            if (iface && iface->role() == QAccessible::Notification) {
                QCOMPARE(iface->parent()->role(), QAccessible::StatusBar);
                reached |= iface->text(QAccessible::Name) == sentence;
            }
        }
#endif
    }
    QVERIFY(reached);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The status line: the window looks the same with it and without it,
    // and a press where it lies reaches the window below.
    QWidget *status = m_form->findChild<QWidget *>(u"announcementStatus"_s);
    QVERIFY(status && status->isVisible());
    const QImage with = m_form->grab().toImage();
    status->hide();
    const QImage without = m_form->grab().toImage();
    status->show();
    QCOMPARE(with, without);
    QVERIFY(m_form->childAt(status->pos()) != status);
#endif
}

// Under an open pad the time text is out of view, and out of the ruler's description.
void AccessibilityTest::rulerDescriptionLeavesOutACoveredTime()
{
    act(*m_form, "scroll 570; mode 12");
    QCOMPARE(accessible(m_form->ui.rulerPicture)->text(QAccessible::Description), u"上午9時30分"_s);
    act(*m_form, "mode 24");
    QCOMPARE(accessible(m_form->ui.rulerPicture)->text(QAccessible::Description), u"09:30"_s);
    // A listening question: one time under its card, the other under its pad.
    act(*m_form, "voices; listen on; mode both; mode 12; cancel 24; ask 570 0");
    QCOMPARE(accessible(m_form->ui.rulerPicture)->text(QAccessible::Description), QString());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
