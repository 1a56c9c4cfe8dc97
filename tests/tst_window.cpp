// The window as built from its layout and prepared by its first activation.
#include "fonts.h"
#include "formfixture.h"
#include "hourmarks.h"
#include "layout.h"
#include "timetext.h"

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void stackingAfterStartUp();
    void alignedAndFittedControls();
    void everyComponentIsBuiltUnderItsName();
    void windowIsCentredAndFramed();
    void windowPlace_data();
    void windowPlace();
    void furtherActivationOnlyClearsMarks();
    void activationComesFromOwnWindowsOnly();
    void exitEndsAtOnceWithTimersPending();
    void everyControlHasAnAccessibleName();
    void everyTextIsInTheFacesItsFontNames();

private:
    static void windowedAboveGraphic(QWidget *parent);
};

// Every text the window can show is drawn from the installed faces its font
// names: a character none of them has would send fontconfig looking for some
// other face on the machine, or show as a box.
void WindowTest::everyTextIsInTheFacesItsFontNames()
{
    QList<QPair<QFont, QString>> texts;
    const auto add = [&texts](const layout::Font &font, const QString &text) {
        texts.append({fonts::face(font.face, font.pixels), text});
    };
    for (const layout::Row &row : layout::rows())
        if (row.font)
            add(*row.font, row.caption);
    const layout::Font timeText{fonts::Arial, 85, {}}, answer{fonts::Tahoma, 48, {}};
    for (int minute = 0; minute <= 1440; ++minute) {
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
            const QString text = QString::fromStdString(Time12Text(minute, language));
            add(timeText, text);
            add(answer, text); // answers are built from the same pieces
        }
        add(timeText, QString::fromStdString(Time24Text(minute)));
    }
    for (int hour = 0; hour <= 24; ++hour) {
        add(layout::rulerMarks(), QString::fromStdString(tim12str(hour)));
        add(layout::rulerMarks(), QString::fromStdString(tim24str(hour)));
    }
    add(layout::rulerWords(), QStringLiteral("午夜正午"));
    add({fonts::Ming, 20, {}}, QStringLiteral("錯誤：未輸入足夠資料")); // the message box

    for (const auto &[font, caption] : std::as_const(texts)) {
        const QString text = fonts::isSymbolFace(font) ? fonts::symbolText(caption) : caption;
        for (const char32_t c : text.toUcs4()) {
            bool found = false;
            for (const QString &family : font.families()) {
                QFont face(family);
                face.setPixelSize(font.pixelSize());
                face.setStyleStrategy(QFont::NoFontMerging);
                found = found || QFontMetrics(face).inFontUcs4(c);
            }
            QVERIFY2(found, qPrintable(QStringLiteral("U+%1 of \"%2\" is in none of %3")
                                           .arg(uint(c), 4, 16, QChar('0')).arg(caption, font.families().join(", "))));
        }
    }
}

void WindowTest::everyControlHasAnAccessibleName()
{
    auto form = showForm();
    for (const layout::Row &row : layout::rows()) {
        // Frames and lines are drawn for the eye only and go unnamed.
        if (row.kind == layout::Kind::Shape)
            continue;
        auto *w = form->findChild<QWidget *>(row.name);
        const QString name = w->accessibleName().isEmpty()
                                 ? (qobject_cast<QAbstractButton *>(w) ? qobject_cast<QAbstractButton *>(w)->text() : QString())
                                 : w->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(row.name));
    }
    // The notations and the tiles read as what they show.
    QCOMPARE(form->ui.text24->accessibleName(), QStringLiteral("00:00"));
    QCOMPARE(form->ui.text12->accessibleName(), QStringLiteral("上午12時0分"));
    QCOMPARE(form->findChild<TLabel *>("Opt12")->accessibleName(), QStringLiteral("上午"));
    QCOMPARE(form->ui.pad24.del->accessibleName(), QStringLiteral("DEL"));
    form->ui.pad12.mark->setCaption(QString(QChar(0xF0FC)));
    QCOMPARE(form->ui.pad12.mark->accessibleName(), QStringLiteral("正確"));
    form->ui.questionArrow->setCaption(QString(QChar(0x00EF)));
    QCOMPARE(form->ui.questionArrow->accessibleName(), QStringLiteral("向左箭頭"));
}

void WindowTest::startUpState()
{
    auto form = showForm();
    QVERIFY(form->isSetUp());
    QCOMPARE(form->lesson().minute(), 0);
    QCOMPARE(form->ui.text24->caption(), QStringLiteral("00:00"));
    QCOMPARE(form->ui.text12->caption(), QStringLiteral("上午12時0分"));
    QCOMPARE(form->ui.pad12.mark->caption(), QString());
    QCOMPARE(form->ui.pad24.mark->caption(), QString());
    QCOMPARE(form->ui.rulerCover->caption(), QString());

    for (QWidget *hidden : std::initializer_list<QWidget *>{
             form->ui.questionArrow, form->ui.hint12, form->ui.hint24, form->ui.rulerCover,
             form->ui.pad12.panel, form->ui.pad24.panel, form->ui.startButton, form->ui.askButton})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(form->ui.scrollBanner->isVisible());

    QCOMPARE(form->ui.pad12.panel->y(), 340);
    QCOMPARE(form->ui.pad24.panel->y(), 340);
    QCOMPARE(form->ui.rulerPicture->geometry(), QRect(0, 0, 319, 1560));
    QVERIFY(form->ui.rulerPicture->hasCanvas());
    QCOMPARE(form->ui.rulerPicture->canvas().size(), QSize(319, 1560));
    QCOMPARE(form->ui.pointerBox->geometry(), QRect(80, 15, 190, 30));
    QCOMPARE(form->ui.rulerFrame->geometry(), QRect(486, 160, 341, 683));
    QCOMPARE(form->ui.languageFrame->x(), 62);
    QCOMPARE(form->ui.rulerScrollBar->minimum(), 0);
    QCOMPARE(form->ui.rulerScrollBar->maximum(), 1440);
    QCOMPARE(form->ui.rulerScrollBar->position(), 0);
    QVERIFY(form->ui.chinese->isChecked() && form->ui.showBoth->isChecked());
    QVERIFY(form->ui.rulerSwitch->isChecked());
    QVERIFY(form->timer(lesson::Timer::Banner)->isActive());
    QVERIFY(!form->timer(lesson::Timer::Close12)->isActive() && !form->timer(lesson::Timer::Close24)->isActive() && !form->timer(lesson::Timer::Hint)->isActive());
    QCOMPARE(QApplication::focusWidget(), form->ui.rulerScrollBar);
    QCOMPARE(form->ui.text12->font().pixelSize(), 64);
    QCOMPARE(form->ui.text24->font().pixelSize(), 85);
}

void WindowTest::stackingAfterStartUp()
{
    auto form = showForm();
    // The banner is in front of everything; the arrow lies behind the ruler.
    const QPoint bannerMiddle = form->ui.scrollBanner->geometry().center();
    QCOMPARE(form->childAt(bannerMiddle), form->ui.scrollBanner);
    const QList<QObject *> order = form->children();
    QVERIFY(order.indexOf(form->ui.questionArrow) < order.indexOf(form->ui.rulerPanel));
    // The lime frame lies behind every other graphic control: the pictures and
    // titles it meets show above it.
    int firstWidget = -1;
    for (int i = 0; i < order.size() && firstWidget < 0; ++i)
        if (order.at(i)->isWidgetType())
            firstWidget = i;
    QCOMPARE(order.at(firstWidget), form->ui.rulerFrame);
    // The pointer box lies above the picture, the scroll bar above both.
    const QList<QObject *> ruler = form->ui.rulerPanel->children();
    QVERIFY(ruler.indexOf(form->ui.rulerPicture) < ruler.indexOf(form->ui.pointerBox));
    QVERIFY(ruler.indexOf(form->ui.pointerBox) < ruler.indexOf(form->ui.rulerScrollBar));
    // The cover lies below the ruler until it is shown.
    QVERIFY(order.indexOf(form->ui.rulerCover) < order.indexOf(form->ui.rulerPanel));
    windowedAboveGraphic(form.get());

    // A question: the cover and then the arrow come to the front.
    form->setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{300, 0}));
    form->ui.askButton->show();
    click(form->ui.askButton);
    const QList<QObject *> asked = form->children();
    QCOMPARE(asked.last(), form->ui.questionArrow);
    QCOMPARE(asked.at(asked.size() - 2), form->ui.rulerCover);
    QCOMPARE(form->childAt(form->ui.questionArrow->geometry().center()), form->ui.questionArrow);
    windowedAboveGraphic(form.get());
}

// In every parent the windowed controls (panels, buttons, the scroll bar) lie
// above the painted labels, outlines and pictures, as the layout's order
// makes them and whatever comes to the front later.
void WindowTest::windowedAboveGraphic(QWidget *parent)
{
    bool windowedSeen = false;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        const auto *painted = qobject_cast<PaintedControl *>(w);
        const bool graphic = painted && painted->isGraphic();
        QVERIFY2(!(graphic && windowedSeen), qPrintable(w->objectName() + " lies above a windowed control"));
        windowedSeen = windowedSeen || !graphic;
        windowedAboveGraphic(w);
    }
}

void WindowTest::alignedAndFittedControls()
{
    auto form = showForm();
    QCOMPARE(form->findChild<TPanel *>("Panel2")->geometry(), QRect(0, 0, 1280, 33));
    QCOMPARE(form->findChild<TShape *>("Shape3")->geometry(), QRect(0, 899, 1280, 1));
    QCOMPARE(form->findChild<TShape *>("Shape2")->geometry(), QRect(0, 33, 1, 866));
    QCOMPARE(form->findChild<TShape *>("Shape1")->geometry(), QRect(1279, 33, 1, 866));
    QCOMPARE(form->ui.rulerScrollBar->geometry(), QRect(319, 1, 17, 677));
    QCOMPARE(form->findChild<TShape *>("Shape4")->geometry(), QRect(0, 0, 621, 41));
    QCOMPARE(form->findChild<TLabel *>("Label6")->pos(), QPoint(0, 0));
    QCOMPARE(form->findChild<TLabel *>("Label6")->height(), 33);
    QCOMPARE(form->ui.clockPicture->fittedSize(), QSize(121, 144));
    // Auto-size and fixed tiles of a pad row stand equally high, as laid out.
    for (TLabel *tile : {form->findChild<TLabel *>("Opt12"), form->findChild<TLabel *>("Label9"), form->findChild<TLabel *>("Label10"), form->ui.pad12.del, form->ui.pad24.del})
        QCOMPARE(tile->height(), 39);
    // An auto-size label centred by its layout still starts at its left edge.
    QCOMPARE(form->ui.hint12->x(), 42);
    QCOMPARE(form->ui.hint12->width(), QFontMetrics(form->ui.hint12->font()).horizontalAdvance(QStringLiteral("正確答案")));
}

void WindowTest::everyComponentIsBuiltUnderItsName()
{
    MainWindow form;
    int controls = 0;
    for (const layout::Row &row : layout::rows()) {
        QObject *made = form.findChild<QObject *>(row.name);
        QVERIFY2(made, qPrintable(row.name));
        ++controls;
        auto *w = qobject_cast<QWidget *>(made);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), row.parent.isEmpty() ? QStringLiteral("Form1") : row.parent);
        if (row.align == Align::None && !(row.kind == layout::Kind::Label && row.autoSize))
            QCOMPARE(w->geometry(), row.place);
    }
    QCOMPARE(controls, 84);
    QVERIFY(!form.isSetUp());
    // Before activation the placeholders show.
    QCOMPARE(form.ui.text12->caption(), QStringLiteral("txt12"));
    QCOMPARE(form.ui.questionArrow->caption(), QString(QChar(0xF0F0)));
}

void WindowTest::windowIsCentredAndFramed()
{
    auto form = showForm();
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->size(), QSize(1280, 900));
    QCOMPARE(form->geometry().topLeft(), QPoint(0, 0)); // a 1280 x 900 screen
    QCOMPARE(form->windowTitle(), QStringLiteral("十二小時報時制／二十四小時報時制"));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form->grab().toImage().pixelColor(640, 5), QColor(0, 0, 160)); // title strip
    QCOMPARE(form->grab().toImage().pixelColor(0, 500), QColor(0, 0, 160)); // left frame line
}

void WindowTest::windowPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("desktopTopLeft");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << QPoint(0, 0) << QPoint(320, 90);
    QTest::newRow("odd remainder truncates") << QRect(0, 0, 1281, 901) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("1280 x 800: top at the desktop's edge") << QRect(0, 0, 1280, 800) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("smaller screen") << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("monitor left of the primary") << QRect(0, 0, 1024, 768) << QPoint(-1920, 0) << QPoint(-128, 0);
}

void WindowTest::windowPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, desktopTopLeft);
    QFETCH(QPoint, place);
    QCOMPARE(layout::windowPlace(screen, desktopTopLeft), place);
}

void WindowTest::furtherActivationOnlyClearsMarks()
{
    auto form = showForm();
    form->ui.rulerScrollBar->setPosition(300);
    // A marked answer on each pad.
    for (QWidget *mode : {static_cast<QWidget *>(form->ui.showOnly24), static_cast<QWidget *>(form->ui.showOnly12)}) {
        click(mode);
        QTest::keyClick(form.get(), Qt::Key_1);
        QTest::keyClick(form.get(), Qt::Key_Return);
    }
    QCOMPARE(form->ui.pad12.mark->caption(), QString(QChar(0xF0FB)));
    QCOMPARE(form->ui.pad24.mark->caption(), QString(QChar(0xF0FB)));
    const QRect box = form->ui.pointerBox->geometry();

    // Another window of the program takes the focus and gives it back.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->ui.pad12.mark->caption(), QString());
    QCOMPARE(form->ui.pad24.mark->caption(), QString());
    QCOMPARE(form->ui.text24->fontColor(), QColor(Qt::red)); // the answer's colour stays
    QCOMPARE(form->lesson().minute(), 300);
    QCOMPARE(form->ui.pointerBox->geometry(), box);
    QCOMPARE(form->ui.rulerPicture->y(), -171);
    QVERIFY(form->ui.startButton->isHidden());
}

void WindowTest::activationComesFromOwnWindowsOnly()
{
    auto form = showForm();
    // Another window of the program takes the focus; coming back activates.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->ui.pad12.mark->setCaption(QString(QChar(0xF0FC)));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->ui.pad12.mark->caption(), QString());
    QVERIFY(form->isSetUp());

    // A popup menu (the scroll bar's) hands the focus back: no activation.
    form->ui.pad12.mark->setCaption(QString(QChar(0xF0FC)));
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    menu.popup(form->mapToGlobal(QPoint(600, 400)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->ui.pad12.mark->caption(), QString(QChar(0xF0FC)));

    // Another window of the program that took the focus and was closed
    // and deleted before the focus came back still counts.
    auto *transient = new QWidget;
    transient->resize(100, 100);
    transient->show();
    transient->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(transient));
    delete transient;
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->ui.pad12.mark->caption(), QString());
    QVERIFY(form->isSetUp());
}

void WindowTest::exitEndsAtOnceWithTimersPending()
{
    auto form = showForm();
    form->timer(lesson::Timer::Close12)->start();
    form->timer(lesson::Timer::Hint)->start();
    click(form->ui.exitButton);
    // Closed at once, and as the program's only window its close ends the program.
    QVERIFY(!form->isVisible());
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(qApp->quitOnLastWindowClosed());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
