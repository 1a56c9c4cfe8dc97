// What a screen reader hears of the window: each control's role, name,
// states and actions through Qt's accessibility interfaces.
#include "formfixture.h"
#include "layout.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest/qtestaccessible.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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

const QString Tick = QString(QChar(0xF0FC));
const QString Cross = QString(QChar(0xF0FB));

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
    void tilesOutOfReachCannotBePressed();
    void coveredControlsAreOutOfView();
    void picturesDescribeWhatTheyShow();

private:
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

void AccessibilityTest::rolesAndNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");

    using R = QAccessible::Role;
    QTest::newRow("window") << "Form1" << R::Window << "十二小時報時制／二十四小時報時制" << true;
    // Texts read as what they show.
    QTest::newRow("24-hour text") << "txt24" << R::StaticText << "00:00" << true;
    QTest::newRow("12-hour text") << "txt12" << R::StaticText << "上午12時0分" << true;
    QTest::newRow("title") << "Label1" << R::StaticText << "24小時報時制" << true;
    QTest::newRow("ruler heading") << "Label4" << R::StaticText << "12小時報時制" << true;
    QTest::newRow("caption bar text") << "Label6"  << R::StaticText
                                      << "\u3000Orvelin\u3000認識十二小時報時制  /  二十四小時報時制" << true;
    QTest::newRow("credit") << "Label5" << R::StaticText << "製作：Orvelin 教室" << true;
    QTest::newRow("banner") << "paneScroll" << R::StaticText
                            << "請捲動時間尺以熟識12小時制與24小時制間的關係" << true;
    QTest::newRow("hint") << "txt12hint" << R::StaticText << "正確答案" << false;
    QTest::newRow("answer") << "ans24" << R::StaticText << "?" << false;
    QTest::newRow("prompt") << "Label25" << R::StaticText << "請輸入答案" << false;
    QTest::newRow("empty mark") << "txt24result" << R::StaticText << "答案結果" << false;
    QTest::newRow("ruler cover") << "paneTimeRuler" << R::StaticText << "時間尺已隱藏" << false;

    // Tiles and buttons are pressed.
    QTest::newRow("tile 上午") << "Opt12" << R::Button << "上午" << false;
    QTest::newRow("tile a.m.") << "Label32" << R::Button << "a.m." << false;
    QTest::newRow("tile :") << "Label22" << R::Button << ":" << false;
    QTest::newRow("tile 0") << "Label33" << R::Button << "0" << false;
    QTest::newRow("tile DEL") << "Label26" << R::Button << "DEL" << false;
    QTest::newRow("submit") << "btn24okay" << R::Button << "提交答案" << false;
    QTest::newRow("cancel") << "Button4" << R::Button << "取消" << false;
    QTest::newRow("exit") << "Button2" << R::Button << "離開" << true;

    // The choices.
    QTest::newRow("Chinese") << "cbChin" << R::RadioButton << "中文顯示" << true;
    QTest::newRow("English") << "cbEng" << R::RadioButton << "英文顯示" << true;
    QTest::newRow("both") << "cbShow12and24" << R::RadioButton << "同時顯示" << true;
    QTest::newRow("only 12") << "cbOnlyShow12" << R::RadioButton << "只顯示12小時制" << true;
    QTest::newRow("only 24") << "cbOnlyShow24" << R::RadioButton << "只顯示24小時制" << true;
    QTest::newRow("ruler switch") << "cbTimRuler" << R::CheckBox << "顯示時間尺" << true;

    // Pictures and groups.
    QTest::newRow("clock picture") << "Image1" << R::Graphic << "時鐘圖畫" << true;
    QTest::newRow("ruler") << "imgTimeLine" << R::Graphic << "時間尺" << true;
    QTest::newRow("ruler scroll bar") << "timPointer" << R::ScrollBar << "捲動時間尺" << true;
    QTest::newRow("12-hour panel") << "pane12" << R::Grouping << "請輸入答案" << false;
    QTest::newRow("24-hour panel") << "pane24" << R::Grouping << "請輸入答案" << false;
    QTest::newRow("display choices") << "paneSelect" << R::Grouping << "顯示方式" << true;

    // Frames, lines and the pointer box are for the eye only.
    for (const char *decoration : {"Shape1", "Shape2", "Shape3", "Shape4", "borderBox",
                                   "boxLanguage", "timIndex"})
        QTest::newRow(decoration) << decoration << R::Separator << QString() << false;
}

void AccessibilityTest::rolesAndNames()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, shown);

    auto *w = control == m_form->objectName() ? m_form.get() : m_form->findChild<QWidget *>(control);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(w);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(!iface->state().invisible, shown);
}

// A control added to the layout later is read as something too: nothing is
// a filler, and only what is drawn for the eye alone goes without a name.
void AccessibilityTest::everyControlIsReadAsWhatItIs()
{
    for (const layout::Row &row : layout::rows()) {
        QAccessibleInterface *iface = accessible(m_form->findChild<QWidget *>(row.name));
        QVERIFY2(iface->role() != QAccessible::Client, qPrintable(row.name));
        const bool decoration = row.kind == layout::Kind::Shape;
        QCOMPARE(iface->text(QAccessible::Name).isEmpty(), decoration);
        if (decoration) {
            QVERIFY(iface->state().invisible);
            QVERIFY(iface->text(QAccessible::Description).isEmpty());
        }
    }
}

void AccessibilityTest::nameFollowsTheText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    QTest::newRow("time text") << "txt24" << "12:34" << "12:34";
    QTest::newRow("answer") << "ans12" << "上午8時" << "上午8時";
    QTest::newRow("tile") << "Label33" << "9" << "9";
    QTest::newRow("tick") << "txt12result" << Tick << "正確";
    QTest::newRow("cross") << "txt24result" << Cross << "錯誤";
    QTest::newRow("arrow") << "txtArrow" << QString(QChar(0x00EF)) << "向左箭頭";
    QTest::newRow("hint emptied") << "txt24hint" << "" << "正確答案";
}

void AccessibilityTest::nameFollowsTheText()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);

    auto *w = m_form->findChild<PaintedControl *>(control);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(w);
    const QString before = iface->text(QAccessible::Name);
    QTestAccessibility::clearEvents();
    w->setCaption(caption);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A reader hears of every change of name, and of nothing else.
    QCOMPARE(sawEvent(w, QAccessible::NameChanged), name != before);
}

void AccessibilityTest::choiceButtonsCarryTheirCheckedState()
{
    for (TRadioButton *radio : {m_form->ui.chinese, m_form->ui.showBoth}) {
        const QAccessible::State state = accessible(radio)->state();
        QVERIFY(state.checkable);
        QVERIFY(state.checked);
    }
    for (TRadioButton *radio : {m_form->ui.english, m_form->ui.showOnly12, m_form->ui.showOnly24}) {
        const QAccessible::State state = accessible(radio)->state();
        QVERIFY(state.checkable);
        QVERIFY(!state.checked);
    }
    QVERIFY(accessible(m_form->ui.rulerSwitch)->state().checked);

    // A click on another choice is heard as a change of both.
    click(m_form->ui.showOnly24);
    QVERIFY(accessible(m_form->ui.showOnly24)->state().checked);
    QVERIFY(!accessible(m_form->ui.showBoth)->state().checked);
    QVERIFY(sawEvent(m_form->ui.showOnly24, QAccessible::StateChanged));
    QVERIFY(sawEvent(m_form->ui.showBoth, QAccessible::StateChanged));
}

// The reader's action on a choice does what a click does: it selects the
// button once, and never clears the selected one.
void AccessibilityTest::choiceButtonActionSelectsLikeAClick()
{
    QAccessibleActionInterface *action = accessible(m_form->ui.english)->actionInterface();
    QVERIFY(action);
    QSignalSpy clicks(m_form->ui.english, &QAbstractButton::toggled);
    const int chineseFrame = m_form->ui.languageFrame->x();

    const QStringList names = action->actionNames();
    QVERIFY(names.contains(QAccessibleActionInterface::toggleAction()));
    // Each action twice: the second finds the button selected already.
    for (const QString &name : names + names) {
        if (name == QAccessibleActionInterface::setFocusAction())
            continue;
        action->doAction(name);
        QVERIFY2(m_form->ui.english->isChecked(), qPrintable(name));
        QVERIFY(!m_form->ui.chinese->isChecked());
    }
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(m_form->ui.languageFrame->x(), m_form->ui.english->x() - 20);
    QVERIFY(m_form->ui.languageFrame->x() != chineseFrame);

    // A disabled choice offers nothing, as it takes no clicks.
    m_form->ui.chinese->setEnabled(false);
    QAccessibleActionInterface *disabled = accessible(m_form->ui.chinese)->actionInterface();
    QVERIFY(!disabled->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

void AccessibilityTest::answerPanelsAreNamedByTheirPrompt()
{
    const struct { TPanel *pane; TLabel *prompt; QString description; } panels[] = {
        {m_form->ui.pad12.panel, m_form->ui.pad12.prompt, QStringLiteral("12小時制答案板")},
        {m_form->ui.pad24.panel, m_form->ui.pad24.prompt, QStringLiteral("24小時制答案板")},
    };
    for (const auto &p : panels) {
        QAccessibleInterface *iface = accessible(p.pane);
        QCOMPARE(iface->text(QAccessible::Name), p.prompt->caption());
        QCOMPARE(iface->text(QAccessible::Description), p.description);
        const auto labels = iface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), p.prompt);

        QTestAccessibility::clearEvents();
        p.prompt->setCaption(QStringLiteral("輸入"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("輸入"));
        QVERIFY(sawEvent(p.pane, QAccessible::NameChanged));
    }
}

void AccessibilityTest::rulerIsDescribedByItsMinute()
{
    QAccessibleInterface *ruler = accessible(m_form->ui.rulerPicture);
    QCOMPARE(ruler->text(QAccessible::Description), QStringLiteral("上午12時0分 00:00"));

    QTestAccessibility::clearEvents();
    m_form->ui.rulerScrollBar->setPosition(12 * 60 + 34);
    QCOMPARE(ruler->text(QAccessible::Name), QStringLiteral("時間尺"));
    QCOMPARE(ruler->text(QAccessible::Description), QStringLiteral("下午12時34分 12:34"));
    QVERIFY(sawEvent(m_form->ui.rulerPicture, QAccessible::DescriptionChanged));

    click(m_form->ui.english);
    QCOMPARE(ruler->text(QAccessible::Description),
             m_form->ui.text12->caption() + QLatin1Char(' ') + QStringLiteral("12:34"));
}

void AccessibilityTest::tilePressAddsTheTileAsAClickDoes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("delTile");

    // Only the 24-hour text shown: the 12-hour panel is open, and the other way round.
    QTest::newRow("上午 on the 12-hour pad") << "cbOnlyShow24" << "Opt12" << "ans12" << "Label26";
    QTest::newRow("digit on the 12-hour pad") << "cbOnlyShow24" << "Label19" << "ans12" << "Label26";
    QTest::newRow("colon on the 24-hour pad") << "cbOnlyShow12" << "Label30" << "ans24" << "Label43";
    QTest::newRow("p.m. on the 24-hour pad") << "cbOnlyShow12" << "Label31" << "ans24" << "Label43";
}

void AccessibilityTest::tilePressAddsTheTileAsAClickDoes()
{
    QFETCH(QString, mode);
    QFETCH(QString, tile);
    QFETCH(QString, answer);
    QFETCH(QString, delTile);

    click(m_form->findChild<QWidget *>(mode));
    auto *t = m_form->findChild<TLabel *>(tile);
    auto *ans = m_form->findChild<TLabel *>(answer);
    QVERIFY(t->isVisible());
    const QString before = ans->caption();

    // By a click.
    click(t);
    const QString clicked = ans->caption();
    QVERIFY(clicked != before);

    // Cleared with DEL pressed by the reader, then the same tile pressed.
    QAccessibleActionInterface *del = accessible(m_form->findChild<QWidget *>(delTile))->actionInterface();
    QVERIFY(del->actionNames().contains(QAccessibleActionInterface::pressAction()));
    del->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(ans->caption(), before);

    QSignalSpy clicks(t, &PaintedControl::clicked);
    QAccessibleActionInterface *press = accessible(t)->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->actionNames().first(), QAccessibleActionInterface::pressAction());
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(ans->caption(), clicked);
    QCOMPARE(clicks.size(), 1);
}

// Where the mouse cannot reach a tile, the reader cannot press it either:
// on a closed pad, and on a marked one, whose lower part with the tiles is
// cut off.
void AccessibilityTest::tilesOutOfReachCannotBePressed()
{
    QAccessibleActionInterface *press = accessible(m_form->findChild<TLabel *>("Opt12"))->actionInterface();
    QVERIFY(m_form->ui.pad12.panel->isHidden());
    QVERIFY(!press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_form->ui.pad12.answer->caption(), QStringLiteral("?"));

    click(m_form->ui.showOnly24);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(!accessible(m_form->findChild<TLabel *>("Opt12"))->state().invisible);

    m_form->ui.pad12.panel->resize(m_form->ui.pad12.panel->width(), m_form->ui.pad12.submit->y() - 2);
    QVERIFY(accessible(m_form->findChild<TLabel *>("Opt12"))->state().invisible);
    QVERIFY(!press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_form->ui.pad12.answer->caption(), QStringLiteral("?"));
    // The prompt and the answer stay in view and are read.
    QVERIFY(!accessible(m_form->ui.pad12.answer)->state().invisible);
}

// What the eye cannot see the reader does not list as shown: the time text
// under an open answer panel, the ruler under its cover.
void AccessibilityTest::coveredControlsAreOutOfView()
{
    const auto shown = [](QWidget *w) { return !accessible(w)->state().invisible; };
    QVERIFY(shown(m_form->ui.text24));
    QVERIFY(shown(m_form->ui.text12));

    click(m_form->ui.showOnly12);
    QVERIFY(m_form->ui.pad24.panel->isVisible());
    QVERIFY(!shown(m_form->ui.text24));
    QVERIFY(shown(m_form->ui.text12));
    QVERIFY(shown(m_form->ui.pad24.answer));

    // Revealed by a click on the panel beside its pad.
    QTest::mouseClick(m_form->ui.pad24.panel, Qt::LeftButton, {}, QPoint(5, 250));
    QVERIFY(m_form->ui.pad24.panel->isHidden());
    QVERIFY(shown(m_form->ui.text24));

    QVERIFY(shown(m_form->ui.rulerPicture));
    click(m_form->ui.rulerSwitch);
    QVERIFY(m_form->ui.rulerCover->isVisible());
    QVERIFY(!shown(m_form->ui.rulerPicture));
    QVERIFY(shown(m_form->ui.rulerCover));
}

void AccessibilityTest::picturesDescribeWhatTheyShow()
{
    QAccessibleImageInterface *clock = accessible(m_form->ui.clockPicture)->imageInterface();
    QVERIFY(clock);
    QCOMPARE(clock->imageDescription(), QStringLiteral("時鐘圖畫"));
    QCOMPARE(clock->imageSize(), m_form->ui.clockPicture->size());
    QAccessibleImageInterface *ruler = accessible(m_form->ui.rulerPicture)->imageInterface();
    QVERIFY(ruler);
    QCOMPARE(ruler->imageDescription(), QStringLiteral("時間尺"));
    QVERIFY(!accessible(m_form->ui.text24)->imageInterface());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
