// The control layer: click rules, the radio buttons, the check box's and the
// scroll bar's signals, auto-size, picture fitting and font faces.
#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "messagebox.h"
#include "align.h"
#include "taps.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

// A parent that records the presses that reach it.
class RecordingParent : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// A window holding a panel with a plain label, a tile and an image on it,
// shown on the screen.
struct PanelScene
{
    PanelScene()
    {
        window.resize(300, 300);
        panel->setGeometry(10, 10, 200, 200);
        label->setAutoSize(false);
        label->setGeometry(20, 20, 60, 30);
        tile->setAutoSize(false);
        tile->setGeometry(100, 20, 25, 39);
        tile->setClicksOnEveryPress(true);
        image->setGeometry(100, 100, 60, 60);
        window.show();
    }

    RecordingParent window;
    TPanel *panel = new TPanel(&window);
    TLabel *label = new TLabel(panel);
    TLabel *tile = new TLabel(panel);
    TImage *image = new TImage(panel);
};

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void clicks_data();
    void clicks();
    void quickPresses_data();
    void quickPresses();
    void radioButtonsKeepOneSelectedAndOneTabStop();
    void checkBoxTellsEveryChange();
    void scrollBarChangesOnlyOnRealMoves_data();
    void scrollBarChangesOnlyOnRealMoves();
    void scrollThumbIsAtLeastAsTallAsTheBarIsWide_data();
    void scrollThumbIsAtLeastAsTallAsTheBarIsWide();
    void autoSizeFollowsText();
    void outlinesAndBevelsLieInsideTheBounds();
    void alignedControlsFillTheirStrips();
    void fitPicture_data();
    void fitPicture();
    void facesMapToInstalledSubstitutes_data();
    void facesMapToInstalledSubstitutes();
    void symbolCaptionsShowTheirGlyphs();
    void messageBoxIsModalWithOneOk();
};

enum class Target { UnboundLabel, Panel, Image };
enum class Gesture { LeftClick, RightClick, DoubleClick, ReleaseOutside };

void ControlsTest::clicks_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("panelClicks");
    QTest::addColumn<int>("targetClicks");

    QTest::newRow("label swallows the press") << Target::UnboundLabel << Gesture::LeftClick << 0 << 1;
    QTest::newRow("image swallows the press") << Target::Image << Gesture::LeftClick << 0 << 1;
    QTest::newRow("panel's own surface") << Target::Panel << Gesture::LeftClick << 1 << 1;
    QTest::newRow("right button is no click") << Target::Panel << Gesture::RightClick << 0 << 0;
    QTest::newRow("double click clicks once") << Target::Panel << Gesture::DoubleClick << 1 << 1;
    QTest::newRow("release elsewhere") << Target::Panel << Gesture::ReleaseOutside << 0 << 0;
}

void ControlsTest::clicks()
{
    QFETCH(Target, target);
    QFETCH(Gesture, gesture);
    QFETCH(int, panelClicks);
    QFETCH(int, targetClicks);

    PanelScene scene;
    RecordingParent &window = scene.window;
    TPanel *panel = scene.panel;
    TLabel *label = scene.label;
    TImage *image = scene.image;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    PaintedControl *hit = panel;
    QPoint at(150, 20);
    if (target == Target::UnboundLabel) {
        hit = label;
        at = QPoint(10, 10);
    } else if (target == Target::Image) {
        hit = image;
        at = QPoint(10, 10);
    }
    QSignalSpy panelSpy(panel, &PaintedControl::clicked);
    QSignalSpy hitSpy(hit, &PaintedControl::clicked);

    switch (gesture) {
    case Gesture::LeftClick:
        QTest::mouseClick(hit, Qt::LeftButton, {}, at);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(hit, Qt::RightButton, {}, at);
        break;
    case Gesture::DoubleClick:
        QTest::mouseClick(hit, Qt::LeftButton, {}, at);
        QTest::mouseDClick(hit, Qt::LeftButton, {}, at);
        break;
    case Gesture::ReleaseOutside:
        QTest::mousePress(hit, Qt::LeftButton, {}, at);
        QTest::mouseRelease(hit, Qt::LeftButton, {}, QPoint(-5, -5));
        break;
    }
    QCOMPARE(window.presses, 0); // no press ever passes through to the window
    if (target == Target::Image) {
        QSignalSpy downs(image, &TImage::pressed);
        QTest::mouseDClick(image, Qt::LeftButton, {}, at);
        QCOMPARE(downs.count(), 1); // the second press of a double click goes down too
    }
    QCOMPARE(panelSpy.count(), panelClicks);
    QCOMPARE(hitSpy.count(), hit == panel ? panelClicks : targetClicks);
}

// Counts the presses that the platform turned into double clicks.
class DoubleClickCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

enum class Pressed { Tile, Label, Panel, Image };

void ControlsTest::quickPresses_data()
{
    QTest::addColumn<Pressed>("target");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("clicks");

    for (Input input : {Input::Mouse, Input::Touch}) {
        const char *by = input == Input::Mouse ? "mouse" : "touch";
        QTest::addRow("tile, 2 quick presses, %s", by) << Pressed::Tile << input << 2 << 2;
        QTest::addRow("tile, 3 quick presses, %s", by) << Pressed::Tile << input << 3 << 3;
        QTest::addRow("label, 2 quick presses, %s", by) << Pressed::Label << input << 2 << 1;
        QTest::addRow("panel, 2 quick presses, %s", by) << Pressed::Panel << input << 2 << 1;
        // After a double click the platform starts counting anew.
        QTest::addRow("panel, 3 quick presses, %s", by) << Pressed::Panel << input << 3 << 2;
        QTest::addRow("image, 2 quick presses, %s", by) << Pressed::Image << input << 2 << 1;
    }
}

void ControlsTest::quickPresses()
{
    QFETCH(Pressed, target);
    QFETCH(Input, input);
    QFETCH(int, presses);
    QFETCH(int, clicks);

    PanelScene scene;
    RecordingParent &window = scene.window;
    TPanel *panel = scene.panel;
    TLabel *label = scene.label, *tile = scene.tile;
    TImage *image = scene.image;
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    PaintedControl *hit = target == Pressed::Tile    ? static_cast<PaintedControl *>(tile)
                          : target == Pressed::Label ? static_cast<PaintedControl *>(label)
                          : target == Pressed::Image ? static_cast<PaintedControl *>(image)
                                                     : panel;
    QSignalSpy clickSpy(hit, &PaintedControl::clicked);
    QSignalSpy downSpy(image, &TImage::pressed);
    QSignalSpy panelSpy(panel, &PaintedControl::clicked);
    DoubleClickCounter doubleClicks;
    hit->installEventFilter(&doubleClicks);

    const QPoint at = hit == panel ? QPoint(150, 20) : hit->mapTo(&window, hit->rect().center());
    ::quickPresses(window.windowHandle(), at, presses, input);

    QCOMPARE(doubleClicks.count, 1); // the second press came as a double click
    QCOMPARE(clickSpy.count(), clicks);
    if (hit != panel)
        QCOMPARE(panelSpy.count(), 0);
    if (target == Pressed::Image)
        QCOMPARE(downSpy.count(), presses); // every press goes down on the ruler
    QCOMPARE(window.presses, 0);
}

// Radio buttons sharing a parent are one group: a click selects, a click on
// the selected one changes nothing, a group elsewhere is left alone, and only
// the selected button is a tab stop.
void ControlsTest::radioButtonsKeepOneSelectedAndOneTabStop()
{
    QWidget window;
    auto *group = new QWidget(&window);
    auto *a = new TRadioButton(group);
    auto *b = new TRadioButton(group);
    auto *c = new TRadioButton(group);
    auto *other = new TRadioButton(&window); // another parent, another group
    a->setChecked(true);
    other->setChecked(true);
    a->setGeometry(0, 0, 80, 20);
    b->setGeometry(0, 30, 80, 20);
    c->setGeometry(0, 60, 80, 20);
    group->setGeometry(0, 0, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(c->isChecked() && !a->isChecked() && !b->isChecked());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10)); // already selected: stays
    QVERIFY(c->isChecked());
    QVERIFY(other->isChecked());
    QVERIFY(c->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(a->focusPolicy() & Qt::TabFocus) && !(b->focusPolicy() & Qt::TabFocus));
}

void ControlsTest::checkBoxTellsEveryChange()
{
    QWidget window;
    auto *box = new TCheckBox(&window);
    box->setText("box");
    box->setGeometry(0, 0, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<bool> states;
    connect(box, &QAbstractButton::toggled, this, [&] { states << box->isChecked(); });

    box->setChecked(true);
    box->setChecked(true); // no change, no click
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
    box->setEnabled(false);
    box->setChecked(true); // disabled, in code
    QCOMPARE(states, QList<bool>({true, false, true}));
}

enum class Move { SamePosition, NewPosition, DownKey, PageDownKey, DownArrowButton, TrackBelowThumb };

void ControlsTest::scrollBarChangesOnlyOnRealMoves_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("position");
    QTest::newRow("code, same position") << Move::SamePosition << 0 << 10;
    QTest::newRow("code, new position") << Move::NewPosition << 1 << 20;
    QTest::newRow("Down key") << Move::DownKey << 1 << 11;
    QTest::newRow("Page Down key, page step 1") << Move::PageDownKey << 1 << 11;
    QTest::newRow("down arrow button") << Move::DownArrowButton << 1 << 11;
    QTest::newRow("track below the thumb") << Move::TrackBelowThumb << 1 << 11;
}

void ControlsTest::scrollBarChangesOnlyOnRealMoves()
{
    QFETCH(Move, move);
    QFETCH(int, changes);
    QFETCH(int, position);

    QWidget window;
    auto *bar = new TScrollBar(&window);
    bar->setGeometry(0, 0, 17, 300);
    bar->setMaximum(1440);
    bar->setPosition(10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->setFocus();
    QSignalSpy spy(bar, &QAbstractSlider::valueChanged);

    switch (move) {
    case Move::SamePosition: bar->setPosition(10); break;
    case Move::NewPosition: bar->setPosition(20); break;
    case Move::DownKey: QTest::keyClick(bar, Qt::Key_Down); break;
    case Move::PageDownKey: QTest::keyClick(bar, Qt::Key_PageDown); break;
    case Move::DownArrowButton: QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, 295)); break;
    case Move::TrackBelowThumb: QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, 200)); break;
    }
    QCOMPARE(spy.count(), changes);
    QCOMPARE(bar->position(), position);
}

void ControlsTest::scrollThumbIsAtLeastAsTallAsTheBarIsWide_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::newRow("the day's range, at the top") << 1440 << 0;
    QTest::newRow("the day's range, at noon") << 1440 << 720;
    QTest::newRow("the day's range, at the bottom") << 1440 << 1440;
    QTest::newRow("the layout's range") << 100 << 50;
}

void ControlsTest::scrollThumbIsAtLeastAsTallAsTheBarIsWide()
{
    QFETCH(int, maximum);
    QFETCH(int, position);

    // The ruler's bar: 17 x 677.
    QWidget window;
    auto *bar = new TScrollBar(&window);
    bar->setGeometry(0, 0, 17, 677);
    bar->setMaximum(maximum);
    bar->setPosition(position);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = opt.sliderValue = bar->value();
    opt.pageStep = bar->pageStep();
    opt.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY2(thumb.height() >= 17, qPrintable(QString::number(thumb.height())));

    // The thumb is drawn where it is hit, in the plain style's raised look:
    // its lowest row is the dark edge of the bevel, the row below is track.
    const QImage shot = bar->grab().toImage();
    const QRgb dark = bar->palette().color(QPalette::Shadow).rgb();
    const int x = thumb.center().x();
    QCOMPARE(shot.pixel(x, thumb.bottom()), dark);
    QVERIFY(shot.pixel(x, thumb.center().y()) != dark);
    if (position < maximum)
        QVERIFY(shot.pixel(x, thumb.bottom() + 1) != dark);
}

void ControlsTest::autoSizeFollowsText()
{
    QWidget window;
    auto *label = new TLabel(&window);
    label->setFont(fonts::face(fonts::Kai, 24));
    label->move(42, 463);
    label->setCaption(QStringLiteral("正確答案"));
    const QFontMetrics fm(label->font());
    QCOMPARE(label->size(), QSize(fm.horizontalAdvance(QStringLiteral("正確答案")), fm.height()));
    QCOMPARE(label->pos(), QPoint(42, 463)); // left and top stay

    label->setCaption(QString());
    QCOMPARE(label->width(), fm.horizontalAdvance(QStringLiteral(" ")));

    QFont bigger = label->font();
    bigger.setPixelSize(48);
    label->setCaption(QStringLiteral("正確答案"));
    label->setFont(bigger);
    QCOMPARE(label->height(), QFontMetrics(bigger).height());

    // A Tahoma tile takes the cell of the face the layout was made with.
    auto *tile = new TLabel(&window);
    tile->setFont(fonts::face(fonts::Tahoma, 32));
    tile->setCaption(QStringLiteral("a.m."));
    QCOMPARE(tile->height(), 39);

    auto *fixed = new TLabel(&window);
    fixed->setAutoSize(false);
    fixed->setGeometry(0, 0, 313, 96);
    fixed->setCaption(QStringLiteral("00:00"));
    QCOMPARE(fixed->size(), QSize(313, 96));
}

void ControlsTest::outlinesAndBevelsLieInsideTheBounds()
{
    QWidget window;
    window.resize(100, 100);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Qt::white);
    window.setPalette(p);
    window.setAutoFillBackground(true);
    auto *thick = new TShape(&window);
    thick->setGeometry(10, 10, 20, 20);
    thick->setPen(Qt::green, 2);
    auto *thin = new TShape(&window);
    thin->setGeometry(40, 10, 20, 20);
    thin->setPen(Qt::blue, 1);
    auto *panel = new TPanel(&window);
    panel->setGeometry(10, 40, 40, 40);
    auto *bare = new TPanel(&window); // no fill of its own: the window's white
    bare->setBevelWidth(0);
    bare->setGeometry(60, 40, 30, 30);
    auto *filled = new TLabel(&window);
    filled->setAutoSize(false);
    filled->setGeometry(60, 75, 10, 10);
    filled->setFillColor(QColor(128, 255, 128));
    const QImage img = window.grab().toImage();

    QCOMPARE(img.pixelColor(10, 10), QColor(Qt::green));
    QCOMPARE(img.pixelColor(11, 11), QColor(Qt::green)); // two pixels deep
    QCOMPARE(img.pixelColor(12, 12), QColor(Qt::white)); // no fill
    QCOMPARE(img.pixelColor(29, 29), QColor(Qt::green));
    QCOMPARE(img.pixelColor(30, 30), QColor(Qt::white)); // nothing outside
    QCOMPARE(img.pixelColor(40, 20), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(41, 20), QColor(Qt::white));
    QCOMPARE(img.pixelColor(59, 20), QColor(Qt::blue));
    // Raised bevel: light upper-left, dark lower-right, one pixel wide.
    QVERIFY(qGray(img.pixel(10, 60)) > qGray(img.pixel(49, 60)));
    QVERIFY(qGray(img.pixel(30, 40)) > qGray(img.pixel(30, 79)));
    QCOMPARE(img.pixelColor(75, 55), QColor(Qt::white));
    QCOMPARE(img.pixelColor(65, 80), QColor(128, 255, 128));
}

void ControlsTest::alignedControlsFillTheirStrips()
{
    QWidget window;
    window.resize(1280, 900);
    auto *top = new TPanel(&window);
    top->setBevelWidth(0);
    top->setGeometry(0, 0, 1280, 33);
    setAlign(top, Align::Top);
    auto *bottom = new TShape(&window);
    bottom->setGeometry(0, 899, 1280, 1);
    setAlign(bottom, Align::Bottom);
    auto *left = new TShape(&window);
    left->setGeometry(0, 33, 1, 866);
    setAlign(left, Align::Left);
    auto *right = new TShape(&window);
    right->setGeometry(1279, 33, 1, 866);
    setAlign(right, Align::Right);

    auto *bevelled = new TPanel(&window);
    bevelled->setGeometry(488, 162, 337, 679);
    auto *bar = new TScrollBar(bevelled);
    bar->setGeometry(319, 1, 17, 677);
    setAlign(bar, Align::Right);

    auto *caption = new TLabel(top);
    caption->setFont(fonts::face(fonts::Kai, 24));
    caption->setCaption(QStringLiteral("認識"));
    setAlign(caption, Align::Left);
    alignChildren(&window);

    QCOMPARE(top->geometry(), QRect(0, 0, 1280, 33));
    QCOMPARE(bottom->geometry(), QRect(0, 899, 1280, 1));
    QCOMPARE(left->geometry(), QRect(0, 33, 1, 866));
    QCOMPARE(right->geometry(), QRect(1279, 33, 1, 866));
    QCOMPARE(bar->geometry(), QRect(319, 1, 17, 677)); // inside the 1-pixel bevel
    QCOMPARE(caption->geometry(),
             QRect(0, 0, QFontMetrics(caption->font()).horizontalAdvance(QStringLiteral("認識")), 33));
}

void ControlsTest::fitPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("portrait into the corner box") << QSize(580, 689) << QSize(160, 144) << QSize(121, 144);
    QTest::newRow("wide picture") << QSize(400, 100) << QSize(160, 144) << QSize(160, 40);
    QTest::newRow("wide, limited by height") << QSize(300, 200) << QSize(300, 100) << QSize(150, 100);
    QTest::newRow("tall, limited by width") << QSize(100, 400) << QSize(50, 400) << QSize(50, 200);
    QTest::newRow("square") << QSize(64, 64) << QSize(160, 144) << QSize(144, 144);
}

void ControlsTest::fitPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, fitted);
    QCOMPARE(::fitPicture(picture, box), fitted);
}

void ControlsTest::facesMapToInstalledSubstitutes_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Kai") << fonts::Kai << "AR PL UKai TW";
    QTest::newRow("Ming") << fonts::Ming << "AR PL UMing TW";
    QTest::newRow("Arial") << fonts::Arial << "Liberation Sans";
    QTest::newRow("Times New Roman") << fonts::TimesNewRoman << "Liberation Serif";
    QTest::newRow("Tahoma") << fonts::Tahoma << "Tahoma";
    QTest::newRow("symbol face") << fonts::Symbol << "DejaVu Sans";
}

void ControlsTest::facesMapToInstalledSubstitutes()
{
    QFETCH(QString, face);
    QFETCH(QString, installed);
    const QFont font = fonts::face(face, 24);
    QCOMPARE(QFontInfo(font).family(), installed);
    QCOMPARE(QFontInfo(font).pixelSize(), 24);
    QCOMPARE(fonts::isSymbolFace(font), face == fonts::Symbol);

    // The face measures and draws every kind of text the window shows,
    // the Chinese that falls back to another face included, exactly as the
    // layout's own name does through its substitutes.
    QFont byName(face);
    byName.setPixelSize(24);
    const QString text = QStringLiteral("上午12時0分 PM 23:59 ") + QChar(0x21E8) + QChar(0x2714);
    const QFontMetrics fm(font), nameFm(byName);
    QCOMPARE(fm.horizontalAdvance(text), nameFm.horizontalAdvance(text));
    QCOMPARE(fm.ascent(), nameFm.ascent());
    QCOMPARE(fm.height(), nameFm.height());
    const auto drawn = [&text](const QFont &f) {
        QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(f);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        return image;
    };
    QCOMPARE(drawn(font), drawn(byName));
}

void ControlsTest::symbolCaptionsShowTheirGlyphs()
{
    QCOMPARE(fonts::symbolText(QString(QChar(0xF0F0))), QString(QChar(0x21E8)));
    QCOMPARE(fonts::symbolText(QString(QChar(0x00F0))), QString(QChar(0x21E8)));
    QCOMPARE(fonts::symbolText(QString(QChar(0xF0EF))), QString(QChar(0x21E6)));
    QCOMPARE(fonts::symbolText(QString(QChar(0xF0FC))), QString(QChar(0x2714)));
    QCOMPARE(fonts::symbolText(QString(QChar(0xF0FB))), QString(QChar(0x2718)));
    // The face that shows them has every one of these glyphs.
    const QFontMetrics fm(fonts::face(fonts::Symbol, 48));
    for (char16_t c : {0x21E8, 0x21E6, 0x2714, 0x2718})
        QVERIFY(fm.inFont(QChar(c)));
    // A label in the symbol face shows the glyph, at any of both codes.
    TLabel label;
    label.setFont(fonts::face(fonts::Symbol, 48));
    label.setCaption(QString(QChar(0xF0FC)));
    QCOMPARE(label.shownText(), QString(QChar(0x2714)));
    // The arrows fill about as much of the 128-pixel arrow panel as the
    // symbol face's would: close to the font height in width.
    const QString arrow = QString(QChar(0xF0EF));
    const QFont arrowFont = fonts::symbolFont(fonts::face(fonts::Symbol, 128), arrow);
    const QRectF ink = QFontMetricsF(arrowFont).tightBoundingRect(fonts::symbolText(arrow));
    QVERIFY2(ink.width() > 0.85 * 128 && ink.width() < 1.1 * 128, qPrintable(QString::number(ink.width())));
    QVERIFY(ink.height() < 168); // fits its panel
}

void ControlsTest::messageBoxIsModalWithOneOk()
{
    QApplication::setApplicationDisplayName(QStringLiteral("classroom"));
    QString title, text;
    int buttons = 0;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        modal = box->isModal();
        QTest::keyClick(box, Qt::Key_Return);
    });
    showMessage(nullptr, QStringLiteral("錯誤：未輸入足夠資料"));
    QCOMPARE(text, QStringLiteral("錯誤：未輸入足夠資料"));
    QCOMPARE(title, QStringLiteral("classroom"));
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
