// The window as its form builds it and its first showing prepares it, and
// what it shows of the lesson.
#include "fonts.h"
#include "formfixture.h"
#include "outline.h"
#include "hourmarks.h"
#include "layout.h"
#include "picture.h"
#include "timetext.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>

namespace {

// A control's place in window coordinates, wherever in the form it lies.
QRect inWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// What a screen reader hears a control called.
QString readName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

QString colourName(const QColor &c)
{
    if (c == layout::colors::Navy)
        return QStringLiteral("navy");
    if (c == layout::colors::Blue)
        return QStringLiteral("blue");
    if (c == layout::colors::Red)
        return QStringLiteral("red");
    return c.name();
}

QString textColour(const QWidget *w)
{
    return colourName(w->palette().color(QPalette::WindowText));
}

// Which of its pages a slot shows: exactly one is visible, or the slot is
// broken.
// Which of the widgets that share one place is in view: exactly one is.
QString pageShown(const std::initializer_list<std::pair<const QWidget *, const char *>> &pages)
{
    QStringList shown;
    for (const auto &[page, name] : pages)
        if (page->isVisible())
            shown << QLatin1String(name);
    return shown.size() == 1 ? shown.first() : QStringLiteral("broken(%1)").arg(shown.join(','));
}

// A mark label as the eye and the ear take it: tick in blue, cross in red,
// or nothing.
QString markShown(QLabel *mark)
{
    if (mark->text().isEmpty())
        return QStringLiteral("none");
    const QString colour = textColour(mark);
    if (mark->text() == fonts::symbolText(QString(QChar(0xF0FC))) && colour == "blue" && readName(mark) == "正確")
        return QStringLiteral("tick");
    if (mark->text() == fonts::symbolText(QString(QChar(0xF0FB))) && colour == "red" && readName(mark) == "錯誤")
        return QStringLiteral("cross");
    return QStringLiteral("odd(%1,%2,%3)").arg(mark->text(), colour, readName(mark));
}

// The window's view of the lesson as "key=value" facts, read from its
// controls only.
QString viewFacts(MainWindow &w)
{
    const Ui::MainWindow &ui = w.ui;
    QStringList facts;
    const auto add = [&](const QString &key, const QString &value) { facts << key + '=' + value; };
    struct Side
    {
        const char *n;
        QLabel *time, *hint;
        AnswerPad *pad;
        QAbstractButton *submit;
        QLabel *answer, *mark;
    };
    const Side sides[] = {{"12", ui.time12, ui.hint12, ui.pad12, ui.submit12, ui.answer12, ui.mark12},
                          {"24", ui.time24, ui.hint24, ui.pad24, ui.submit24, ui.answer24, ui.mark24}};
    for (const Side &s : sides) {
        const QString n = QLatin1String(s.n);
        QString page = pageShown({{s.time, "text"}, {s.pad, "pad"}});
        if (page == "pad" && !s.submit->isVisible())
            page = "marked"; // cut off, with none of its controls left
        add("slot" + n, page);
        add("time" + n, s.time->text());
        add("colour" + n, textColour(s.time));
        add("size" + n, QString::number(s.time->font().pixelSize()));
        add("hint" + n, !s.hint->isVisible() ? "hidden" : s.hint->text().isEmpty() ? "empty" : s.hint->text());
        // The answer and mark on the pad in view, open or marked.
        const bool onPad = page == "pad" || page == "marked";
        add("answer" + n, onPad ? s.answer->text() : QStringLiteral("-"));
        add("mark" + n, onPad ? markShown(s.mark) : QStringLiteral("-"));
    }
    add("ruler", pageShown({{ui.rulerPanel, "page"}, {ui.rulerCover, "cover"}}));
    add("switch", ui.rulerSwitch->isChecked() ? "on" : "off");
    const bool arrowShown = ui.questionArrow->isVisible();
    const QString arrowName = readName(ui.questionArrow);
    const QChar glyph = arrowName == "向右箭頭" ? QChar(0xF0F0) : QChar(0xF0EF);
    add("arrow", !arrowShown ? QStringLiteral("none")
                 : ui.questionArrow->text() == fonts::symbolText(QString(glyph)) ? arrowName
                                                                                  : "odd(" + arrowName + ")");
    add("ask", ui.askButton->isVisible() ? "shown" : "hidden");
    add("banner", ui.scrollBanner->isVisible() ? "shown" : "hidden");
    add("lang", ui.chinese->isChecked() ? "zh" : ui.english->isChecked() ? "en" : "none");
    add("langframe", QString::number(inWindow(ui.languageFrame).x()));
    const int locked = !ui.chinese->isEnabled() + !ui.english->isEnabled() + !ui.rulerSwitch->isEnabled();
    add("locked", locked == 0 ? "no" : locked == 3 ? "yes" : "partly");
    add("mode", ui.showBoth->isChecked() ? "both" : ui.showOnly12->isChecked() ? "12" : ui.showOnly24->isChecked() ? "24" : "none");
    QStringList running;
    const std::pair<const char *, lesson::Timer> timers[] = {{"close12", lesson::Timer::Close12},
                                                              {"close24", lesson::Timer::Close24},
                                                              {"hint", lesson::Timer::Hint},
                                                              {"banner", lesson::Timer::Banner}};
    for (const auto &[key, timer] : timers)
        if (w.timer(timer)->isActive())
            running << QLatin1String(key);
    add("timers", running.isEmpty() ? QStringLiteral("-") : running.join(','));
    return facts.join(' ');
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void formBeforeShowing();
    void startUpState();
    void placesInTheWindow_data();
    void placesInTheWindow();
    void stacking();
    void viewShowsLesson_data();
    void viewShowsLesson();
    void windowIsCentredAndFramed();
    void windowPlace_data();
    void windowPlace();
    void furtherActivationOnlyClearsMarks();
    void activationComesFromOwnWindowsOnly();
    void exitEndsAtOnceWithTimersPending();
    void everyControlHasAnAccessibleName();
    void everyTextIsInTheFacesItsFontNames();
    void fontsAreInLayoutPixels_data();
    void fontsAreInLayoutPixels();
};

// Every text the window can show is drawn from the installed faces its font
// names: a character none of them has would send fontconfig looking for some
// other face on the machine, or show as a box.
void WindowTest::everyTextIsInTheFacesItsFontNames()
{
    MainWindow form;
    QList<QPair<QFont, QString>> texts;
    // The texts of the form, tiles and buttons included, in their own fonts;
    // a symbol label's text is the glyphs it shows.
    for (QLabel *label : form.findChildren<QLabel *>())
        texts.append({label->font(), label->text()});
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>())
        texts.append({button->font(), button->text()});
    const QString symbols = QString(QChar(0xF0F0)) + QChar(0xF0EF) + QChar(0xF0FC) + QChar(0xF0FB);
    texts.append({form.ui.questionArrow->font(), fonts::symbolText(symbols)});
    texts.append({form.ui.mark12->font(), fonts::symbolText(symbols)});
    // Every time either text can show, and every answer built from the same pieces.
    for (int minute = 0; minute <= 1440; ++minute) {
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English}) {
            const QString text = QString::fromStdString(Time12Text(minute, language));
            texts.append({form.ui.time12->font(), text});
            texts.append({form.ui.answer12->font(), text});
        }
        texts.append({form.ui.time24->font(), QString::fromStdString(Time24Text(minute))});
    }
    const auto add = [&texts](const layout::Font &font, const QString &text) {
        texts.append({fonts::face(font.face, font.pixels), text});
    };
    for (int hour = 0; hour <= 24; ++hour) {
        add(layout::rulerMarks(), QString::fromStdString(tim12str(hour)));
        add(layout::rulerMarks(), QString::fromStdString(tim24str(hour)));
    }
    add(layout::rulerWords(), QStringLiteral("午夜正午"));
    add({fonts::Ming, 20, {}}, QStringLiteral("錯誤：未輸入足夠資料")); // the message box

    for (const auto &[font, text] : std::as_const(texts)) {
        // The faces the font's family stands for, as the substitutes map it.
        QStringList families = font.families();
        families += fonts::face(font.family(), 20).families();
        for (const char32_t c : text.toUcs4()) {
            bool found = false;
            for (const QString &family : std::as_const(families)) {
                QFont face(family);
                face.setPixelSize(20);
                face.setStyleStrategy(QFont::NoFontMerging);
                found = found || QFontMetrics(face).inFontUcs4(c);
            }
            QVERIFY2(found, qPrintable(QStringLiteral("U+%1 of \"%2\" is in none of %3")
                                           .arg(uint(c), 4, 16, QChar('0')).arg(text, families.join(", "))));
        }
    }
}

// The form gives its fonts in points; the window holds them in layout
// pixels, so that a screen of another logical DPI (a Round scale policy,
// a font DPI of the user's) cannot make a text outgrow its box.
void WindowTest::fontsAreInLayoutPixels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixels");
    for (const auto &[control, pixels] : std::initializer_list<std::pair<const char *, int>>{
             {"time24", 85}, {"heading12", 48}, {"rulerHeading24", 24}, {"hint12", 24}, {"teacherVersion", 32},
             {"credit", 24}, {"title", 24}, {"chinese", 24}, {"showOnly12", 24}, {"rulerSwitch", 24},
             {"askButton", 32}, {"quitButton", 32}, {"submit24", 24}, {"prompt12", 24}, {"answer24", 48},
             {"mark12", 48}, {"questionArrow", 128}, {"scrollBanner", 24}})
        QTest::newRow(control) << QString::fromLatin1(control) << pixels;
}

void WindowTest::fontsAreInLayoutPixels()
{
    QFETCH(QString, control);
    QFETCH(int, pixels);
    MainWindow form;
    const QWidget *w = form.findChild<QWidget *>(control);
    QVERIFY(w);
    QCOMPARE(w->font().pixelSize(), pixels);
}

// Every control a screen reader meets is named; frames and lines drawn for
// the eye only go unnamed.
void WindowTest::everyControlHasAnAccessibleName()
{
    auto form = showForm();
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const bool drawnOnly = (w->metaObject() == &QFrame::staticMetaObject || qobject_cast<Outline *>(w))
                               && w->findChildren<QWidget *>().isEmpty();
        if (drawnOnly)
            continue;
        QVERIFY2(!readName(w).isEmpty(), qPrintable(w->objectName()));
    }
    // The notations and the tiles read as what they show.
    QCOMPARE(readName(form->ui.time24), QStringLiteral("00:00"));
    QCOMPARE(readName(form->ui.time12), QStringLiteral("上午12時0分"));
    QCOMPARE(readName(form->ui.pad12->tile(exercise::Tile::Morning)), QStringLiteral("上午"));
    QCOMPARE(readName(form->ui.pad24->tile(exercise::Tile::Delete)), QStringLiteral("DEL"));
    QCOMPARE(readName(form->ui.mark12), QStringLiteral("答案結果"));
    act(*form, "ask 545 0; type 24 0 9 : 0 5; submit 24");
    QCOMPARE(readName(form->ui.mark24), QStringLiteral("正確"));
    act(*form, "ask 750 1 1");
    QCOMPARE(readName(form->ui.questionArrow), QStringLiteral("向左箭頭"));
}

// Made and not yet shown, the window already shows the lesson's start; its
// first showing draws the ruler's day.
void WindowTest::formBeforeShowing()
{
    MainWindow form;
    QVERIFY(!form.isSetUp());
    QVERIFY(!form.ui.rulerPicture->hasCanvas());
    QCOMPARE(form.ui.time12->text(), QStringLiteral("上午12時0分"));
    QCOMPARE(form.ui.time24->text(), QStringLiteral("00:00"));
    for (QWidget *hidden : std::initializer_list<QWidget *>{form.ui.questionArrow, form.ui.pad12, form.ui.pad24,
                                                            form.ui.askButton, form.ui.rulerCover})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!form.ui.scrollBanner->isHidden());
    // The banner's countdown runs from the window's making.
    QVERIFY(form.timer(lesson::Timer::Banner)->isActive());
}

void WindowTest::startUpState()
{
    auto form = showForm();
    QVERIFY(form->isSetUp());
    QCOMPARE(form->lesson().minute(), 0);
    QCOMPARE(form->ui.time24->text(), QStringLiteral("00:00"));
    QCOMPARE(form->ui.time12->text(), QStringLiteral("上午12時0分"));
    QCOMPARE(form->ui.mark12->text(), QString());
    QCOMPARE(form->ui.mark24->text(), QString());

    for (QWidget *hidden : std::initializer_list<QWidget *>{
             form->ui.questionArrow, form->ui.hint12, form->ui.hint24, form->ui.rulerCover,
             form->ui.pad12, form->ui.pad24, form->ui.askButton})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    for (QWidget *shown : std::initializer_list<QWidget *>{
             form->ui.time12, form->ui.time24, form->ui.rulerPicture, form->ui.pointer, form->ui.scrollBanner})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));

    QCOMPARE(form->ui.rulerPicture->geometry(), QRect(0, 0, 319, 1560));
    QVERIFY(form->ui.rulerPicture->hasCanvas());
    QCOMPARE(form->ui.rulerPicture->canvas().size(), QSize(319, 1560));
    QCOMPARE(form->ui.pointer->geometry(), QRect(80, 15, 190, 30)); // on the 00:00 line
    QCOMPARE(form->ui.languageFrame->x(), 62);
    QCOMPARE(form->ui.rulerScrollBar->minimum(), 0);
    QCOMPARE(form->ui.rulerScrollBar->maximum(), 1440);
    QCOMPARE(form->ui.rulerScrollBar->value(), 0);
    QVERIFY(form->ui.chinese->isChecked() && form->ui.showBoth->isChecked());
    QVERIFY(form->ui.rulerSwitch->isChecked());
    QVERIFY(form->timer(lesson::Timer::Banner)->isActive());
    QVERIFY(!form->timer(lesson::Timer::Close12)->isActive() && !form->timer(lesson::Timer::Close24)->isActive()
            && !form->timer(lesson::Timer::Hint)->isActive());
    QCOMPARE(QApplication::focusWidget(), form->ui.rulerScrollBar);
    QCOMPARE(form->ui.time12->font().pixelSize(), 64);
    QCOMPARE(form->ui.time24->font().pixelSize(), 85);
    // The title stands at the strip's left end, as high as the strip.
    QCOMPARE(inWindow(form->ui.title).topLeft(), QPoint(0, 0));
    QCOMPARE(form->ui.title->height(), 33);
    QCOMPARE(form->ui.clockPicture->fittedSize(), QSize(121, 144));
    // The hints stand under their texts and hold their whole words, from
    // their left edge.
    QCOMPARE(inWindow(form->ui.hint12).topLeft(), QPoint(42, 463));
    QCOMPARE(inWindow(form->ui.hint24).topLeft(), QPoint(877, 463));
    for (QLabel *hint : {form->ui.hint12, form->ui.hint24}) {
        QVERIFY(hint->width() >= QFontMetrics(hint->font()).horizontalAdvance(QStringLiteral("正確答案")));
        QVERIFY(hint->alignment() & Qt::AlignLeft);
    }
}

// Where the controls that carry the lesson stand in the window, whatever
// holds them in the form.
void WindowTest::placesInTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("script"); // the lesson's steps before
    const std::pair<const char *, QRect> places[] = {
        {"titleBar", {0, 0, 1280, 33}},
        {"leftLine", {0, 33, 1, 866}},           {"rightLine", {1279, 33, 1, 866}},
        {"bottomLine", {0, 899, 1280, 1}},       {"modePanel", {15, 39, 621, 41}},
        {"languageFrame", {62, 222, 157, 46}},   {"rulerSwitch", {576, 856, 153, 25}},
        {"chinese", {82, 224, 113, 41}},         {"english", {266, 224, 113, 41}},
        {"time12", {42, 361, 389, 96}},          {"time24", {881, 361, 313, 96}},
        {"pad12", {40, 340, 397, 410}},          {"pad24", {852, 340, 397, 410}},
        {"rulerFrame", {486, 160, 341, 683}},    {"rulerPanel", {488, 162, 337, 679}},
        {"rulerScrollBar", {807, 163, 17, 677}}, {"rulerCover", {466, 120, 375, 730}},
        {"questionArrow", {488, 363, 322, 168}}, {"scrollBanner", {338, 581, 603, 41}},
        {"askButton", {877, 809, 212, 64}},      {"quitButton", {1112, 809, 141, 64}},
    };
    for (const auto &[name, place] : places)
        QTest::newRow(name) << QString::fromLatin1(name) << place << QString();
    // A marked pad is cut off at the top of its buttons, its face with it.
    QTest::newRow("pad12 marked") << QStringLiteral("pad12") << QRect(40, 340, 397, 184) << QStringLiteral("mode 24; type 12 1; submit 12");
    QTest::newRow("padFace12 marked") << QStringLiteral("padFace12") << QRect(40, 340, 397, 184) << QStringLiteral("mode 24; type 12 1; submit 12");
    QTest::newRow("pad24 marked") << QStringLiteral("pad24") << QRect(852, 340, 397, 192) << QStringLiteral("mode 12; type 24 1; submit 24");
    QTest::newRow("pad24 marked, then open again")
        << QStringLiteral("pad24") << QRect(852, 340, 397, 410) << QStringLiteral("mode 12; type 24 1; submit 24; end close24; ask 545 0");
}

void WindowTest::placesInTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, script);
    MainWindow form;
    if (!script.isEmpty())
        act(form, script);
    auto *w = form.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(inWindow(w), place);
}

void WindowTest::stacking()
{
    auto form = showForm();
    const auto at = [&](QWidget *w) { return form->childAt(inWindow(w).center()); };
    // The banner is in front of the ruler.
    QCOMPARE(at(form->ui.scrollBanner), form->ui.scrollBanner);
    // The pointer box and the scroll bar lie above the picture.
    QCOMPARE(at(form->ui.pointer), form->ui.pointer);
    QCOMPARE(at(form->ui.rulerScrollBar), form->ui.rulerScrollBar);
    // The lime frame lies behind the ruler it surrounds.
    QVERIFY(form->ui.rulerPanel->isAncestorOf(at(form->ui.rulerFrame)));

    // A question: the arrow shows in front of the ruler's cover.
    form->setRandomSource(std::make_unique<ScriptedRandom>(std::deque<int>{300, 0}));
    act(*form, "mode 12; type 24 1; cancel 24"); // the question button in view
    click(form->ui.askButton);
    QCOMPARE(form->lesson().minute(), 300); // drawn from the window's source
    QVERIFY(form->ui.questionArrow->isVisible());
    QVERIFY(form->ui.rulerCover->isVisible());
    QCOMPARE(at(form->ui.questionArrow), form->ui.questionArrow);
    // Beside the arrow the cover takes the presses.
    QCOMPARE(form->childAt(inWindow(form->ui.rulerCover).topLeft() + QPoint(5, 5)), form->ui.rulerCover);
}

// What the window shows after a script of the lesson's actions: a fact is
// "key=value" as viewFacts() writes it from the controls.
void WindowTest::viewShowsLesson_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("facts");
    QTest::newRow("start") << ""
        << "slot12=text slot24=text time12=上午12時0分 colour12=navy size12=64 time24=00:00 colour24=navy "
           "size24=85 hint12=hidden hint24=hidden ruler=page switch=on arrow=none ask=hidden banner=shown "
           "lang=zh langframe=62 locked=no mode=both timers=banner";
    QTest::newRow("only 12") << "mode 12"
        << "slot12=text slot24=pad answer24=? mark24=none mode=12 ask=hidden";
    QTest::newRow("only 24, revealed") << "scroll 545; mode 24; reveal 12"
        << "slot12=text colour12=red time12=上午9時5分 slot24=text colour24=navy banner=hidden mode=24";
    QTest::newRow("ruler off") << "ruler off" << "ruler=cover switch=off locked=no";
    QTest::newRow("question for the 24-hour side")
        << "scroll 3; ask 545 0"
        << "slot12=text slot24=pad time12=上午9時5分 colour12=navy answer24=? mark24=none arrow=向右箭頭 "
           "ask=hidden banner=hidden ruler=cover switch=off locked=yes mode=12 timers=banner";
    QTest::newRow("question for the 12-hour side, in English")
        << "ask 750 1 1"
        << "slot12=pad slot24=text time24=12:30 answer12=? arrow=向左箭頭 lang=en langframe=246 "
           "size12=85 locked=yes mode=24 ruler=cover";
    QTest::newRow("typed") << "ask 545 0; type 24 0 9 : 0 5" << "slot24=pad answer24=09:05 mark24=none";
    QTest::newRow("right answer")
        << "ask 545 0; type 24 0 9 : 0 5; submit 24"
        << "slot24=marked answer24=09:05 mark24=tick colour24=blue hint24=hidden ruler=page switch=on "
           "locked=no arrow=none ask=hidden timers=close24,banner";
    QTest::newRow("wrong answer, with the hint")
        << "ask 545 1 0; type 12 上午 0 9 時 0 5 分; submit 12"
        << "slot12=marked answer12=上午09時05分 mark12=cross colour12=red hint12=hidden "
           "timers=close12,hint,banner"; // the hint lies under the marked pad
    QTest::newRow("after the close timer")
        << "ask 545 0; type 24 1; submit 24; end close24"
        << "slot24=text colour24=red hint24=正確答案 mark24=- ask=shown arrow=none timers=hint,banner";
    QTest::newRow("after the hint timer")
        << "ask 545 0; type 24 1; submit 24; end close24; end hint" << "slot24=text hint24=empty timers=banner";
    QTest::newRow("marks gone on coming back")
        << "ask 545 0; type 24 1; submit 24; reactivated" << "slot24=marked answer24=1 mark24=none colour24=red";
    QTest::newRow("cancel")
        << "ask 545 0; type 24 1; cancel 24"
        << "slot24=text colour24=navy ask=shown ruler=page locked=no arrow=none timers=banner";
    QTest::newRow("English") << "scroll 785; lang en"
        << "time12=1:05p.m. size12=85 time24=13:05 size24=85 lang=en langframe=246 locked=no";
    QTest::newRow("back to Chinese") << "scroll 785; lang en; lang zh"
        << "time12=下午1時5分 size12=64 lang=zh langframe=62";
}

void WindowTest::viewShowsLesson()
{
    QFETCH(QString, script);
    QFETCH(QString, facts);
    auto form = showForm();
    act(*form, script);
    const QString view = viewFacts(*form);
    const QStringList have = view.split(' ');
    for (const QString &fact : facts.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(have.contains(fact), qPrintable(fact + " not in: " + view));
    QVERIFY2(!view.contains("broken") && !view.contains("differ") && !view.contains("odd"), qPrintable(view));
}

void WindowTest::windowIsCentredAndFramed()
{
    auto form = showForm();
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form->size(), QSize(1280, 900));
    QCOMPARE(form->geometry().topLeft(), QPoint(0, 0)); // a 1280 x 900 screen
    QCOMPARE(form->windowTitle(), QStringLiteral("十二小時報時制／二十四小時報時制"));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
    const QImage shot = form->grab().toImage();
    QCOMPARE(shot.pixelColor(640, 5), QColor(0, 0, 160)); // title strip
    QCOMPARE(shot.pixelColor(0, 500), QColor(0, 0, 160)); // left frame line
    QCOMPARE(shot.pixelColor(1279, 500), QColor(0, 0, 160)); // right frame line
    QCOMPARE(shot.pixelColor(640, 899), QColor(0, 0, 160)); // bottom frame line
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

namespace {
// Another window of the program takes the focus; the main window gets it back.
void focusElsewhereAndBack(MainWindow &form, QWidget &other)
{
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}
} // namespace

void WindowTest::furtherActivationOnlyClearsMarks()
{
    auto form = showForm();
    act(*form, "scroll 300");
    // A wrong answer on each pad, typed.
    for (QWidget *mode : {static_cast<QWidget *>(form->ui.showOnly24), static_cast<QWidget *>(form->ui.showOnly12)}) {
        click(mode);
        QTest::keyClick(form.get(), Qt::Key_1);
        QTest::keyClick(form.get(), Qt::Key_Return);
    }
    const QString cross = fonts::symbolText(QString(QChar(0xF0FB)));
    QCOMPARE(form->ui.mark12->text(), cross);
    QCOMPARE(form->ui.mark24->text(), cross);
    QVERIFY(form->ui.mark24->isVisible());
    const QRect box = form->ui.pointer->geometry();

    QWidget other;
    focusElsewhereAndBack(*form, other);
    QCOMPARE(form->ui.mark12->text(), QString());
    QCOMPARE(form->ui.mark24->text(), QString());
    QVERIFY(form->ui.pad24->isVisible()); // the marked pad stays
    QVERIFY(!form->ui.submit24->isVisible());
    QCOMPARE(form->ui.time24->palette().color(QPalette::WindowText), QColor(Qt::red)); // the answer's colour stays
    QCOMPARE(form->lesson().minute(), 300);
    QCOMPARE(form->ui.pointer->geometry(), box);
    QCOMPARE(form->ui.rulerPicture->y(), -171);
}

void WindowTest::activationComesFromOwnWindowsOnly()
{
    auto form = showForm();
    QLabel *mark = form->ui.mark24;
    // Another window of the program takes the focus; coming back activates.
    act(*form, "ask 545 0; type 24 1; submit 24");
    QVERIFY(!mark->text().isEmpty());
    QWidget other;
    focusElsewhereAndBack(*form, other);
    QCOMPARE(mark->text(), QString());
    QVERIFY(form->isSetUp());

    // A popup menu (the scroll bar's) hands the focus back: no activation.
    act(*form, "ask 60 0; type 24 1; submit 24");
    QVERIFY(!mark->text().isEmpty());
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    menu.popup(form->mapToGlobal(QPoint(600, 400)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(!mark->text().isEmpty());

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
    QCOMPARE(mark->text(), QString());
    QVERIFY(form->isSetUp());
}

void WindowTest::exitEndsAtOnceWithTimersPending()
{
    auto form = showForm();
    act(*form, "mode 24; type 12 1; submit 12"); // a marked pad's and the hint's countdowns
    QVERIFY(form->timer(lesson::Timer::Close12)->isActive());
    QVERIFY(form->timer(lesson::Timer::Hint)->isActive());
    click(form->ui.quitButton);
    // Closed at once, and as the program's only window its close ends the program.
    QVERIFY(!form->isVisible());
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(qApp->quitOnLastWindowClosed());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
