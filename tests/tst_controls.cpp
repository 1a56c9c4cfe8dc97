// The program's own controls beside Qt's: the frame pressed like a button,
// the ruler's picture and its presses, the pad's tiles, what the buttons and
// the ruler's scroll bar add to Qt's, where the keyboard focus goes when its
// control leaves, the pictures, the font faces and the message box.
#include "buttons.h"
#include "clickframe.h"
#include "fonts.h"
#include "imagediff.h"
#include "messagebox.h"
#include "padtile.h"
#include "picture.h"
#include "rulerscrollbar.h"
#include "taps.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QResource>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

namespace {

const QColor LightGreen(128, 255, 128);
const QColor Blue(0, 0, 255);

// A parent that records the presses that reach it.
class RecordingParent : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// A tile as an answer pad makes it: Tahoma at 32 pixels, blue on light green.
PadTile *makeTile(const QString &text, QWidget *parent)
{
    auto *tile = new PadTile(text, parent);
    QPalette look = tile->palette();
    look.setColor(QPalette::Button, LightGreen);
    look.setColor(QPalette::ButtonText, Blue);
    tile->setPalette(look);
    tile->setFont(fonts::face(fonts::Tahoma, 32));
    return tile;
}

enum class Target { Frame, Face, Label, Tile, Ruler };

// A window holding a frame pressed like a button, with a face drawn on its
// lower part and a text and a tile on it, as a pad has them, and the ruler's
// picture beside it; shown.
struct FrameScene
{
    FrameScene()
    {
        window.resize(400, 300);
        frame->setGeometry(10, 10, 200, 200);
        face->setGeometry(0, 120, 200, 80);
        face->setFrameShape(QFrame::Panel);
        label->setGeometry(20, 20, 60, 30);
        tile->setGeometry(100, 20, 25, 39);
        ruler->setGeometry(250, 10, 100, 200);
        window.show();
    }

    RecordingParent window;
    ClickFrame *frame = new ClickFrame(&window);
    QFrame *face = new QFrame(frame);
    QLabel *label = new QLabel(QStringLiteral("?"), frame);
    PadTile *tile = makeTile(QStringLiteral("3"), frame);
    RulerPicture *ruler = new RulerPicture(&window);

    QWidget *target(Target t) const
    {
        switch (t) {
        case Target::Frame: return frame;
        case Target::Face: return face;
        case Target::Label: return label;
        case Target::Tile: return tile;
        case Target::Ruler: return ruler;
        }
        return nullptr;
    }
};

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

// The rows of ink in a picture of a tile: those with a pixel other than the
// tile's green.
QList<int> inkRows(const QImage &shot)
{
    QList<int> rows;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) != LightGreen) {
                rows << y;
                break;
            }
    return rows;
}

const QString PictureFile = QStringLiteral(":/timeruler/picture.png");
const QString PrefittedFile = QStringLiteral(":/timeruler/picture-121x144.argb32");

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void clicks_data();
    void clicks();
    void quickPresses_data();
    void quickPresses();
    void rulerPictureKeepsItsCanvas();
    void tileTakesTheCellOfItsFace();
    void tileOutlinedWhileItHasTheKeyboard();
    void tileClicksOnSpace();
    void radioButtonArrowsWrapAndCarryTheTabStop_data();
    void radioButtonArrowsWrapAndCarryTheTabStop();
    void tabReachesOnlyTheCheckedRadioButton();
    void pushButtonClicksOnReturn_data();
    void pushButtonClicksOnReturn();
    void focusStaysInTheWindowWhenItsControlLeaves_data();
    void focusStaysInTheWindowWhenItsControlLeaves();
    void rulerScrollBarStepsOneMinute_data();
    void rulerScrollBarStepsOneMinute();
    void scrollThumbIsAtLeastAsTallAsTheBarIsWide_data();
    void scrollThumbIsAtLeastAsTallAsTheBarIsWide();
    void fitPicture_data();
    void fitPicture();
    void rawPicture_data();
    void rawPicture();
    void pictureShowsItsFileFitted_data();
    void pictureShowsItsFileFitted();
    void facesMapToInstalledSubstitutes_data();
    void facesMapToInstalledSubstitutes();
    void symbolCaptionsShowTheirGlyphs();
    void messageBoxIsModalWithOneOk();
};

enum class Gesture { LeftClick, RightClick, DoubleClick, ReleaseOutside };

void ControlsTest::clicks_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("frameClicks");
    QTest::addColumn<int>("tileClicks");
    QTest::addColumn<int>("rulerPresses");

    QTest::newRow("frame's own surface") << Target::Frame << Gesture::LeftClick << 1 << 0 << 0;
    QTest::newRow("right button is no click") << Target::Frame << Gesture::RightClick << 0 << 0 << 0;
    QTest::newRow("double click clicks once") << Target::Frame << Gesture::DoubleClick << 1 << 0 << 0;
    QTest::newRow("release elsewhere") << Target::Frame << Gesture::ReleaseOutside << 0 << 0 << 0;
    // A frame drawn on it is part of its surface.
    QTest::newRow("face drawn on the frame") << Target::Face << Gesture::LeftClick << 1 << 0 << 0;
    QTest::newRow("face, right button") << Target::Face << Gesture::RightClick << 0 << 0 << 0;
    // What lies on the frame keeps its presses: a press on a pad's answer is
    // no press on the pad.
    QTest::newRow("text on the frame") << Target::Label << Gesture::LeftClick << 0 << 0 << 0;
    QTest::newRow("text on the frame, double click") << Target::Label << Gesture::DoubleClick << 0 << 0 << 0;
    QTest::newRow("tile on the frame") << Target::Tile << Gesture::LeftClick << 0 << 1 << 0;
    // The ruler says where every press of any button goes down, the second
    // of a double click too, whatever follows.
    QTest::newRow("ruler") << Target::Ruler << Gesture::LeftClick << 0 << 0 << 1;
    QTest::newRow("ruler, right button") << Target::Ruler << Gesture::RightClick << 0 << 0 << 1;
    QTest::newRow("ruler, double click") << Target::Ruler << Gesture::DoubleClick << 0 << 0 << 2;
    QTest::newRow("ruler, release elsewhere") << Target::Ruler << Gesture::ReleaseOutside << 0 << 0 << 1;
}

void ControlsTest::clicks()
{
    QFETCH(Target, target);
    QFETCH(Gesture, gesture);
    QFETCH(int, frameClicks);
    QFETCH(int, tileClicks);
    QFETCH(int, rulerPresses);

    FrameScene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QWidget *hit = scene.target(target);
    const QPoint at = target == Target::Frame ? QPoint(150, 60) : QPoint(10, 10);
    QSignalSpy frameSpy(scene.frame, &ClickFrame::clicked);
    QSignalSpy tileSpy(scene.tile, &QAbstractButton::clicked);
    QSignalSpy rulerSpy(scene.ruler, &RulerPicture::pressed);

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
    QCOMPARE(scene.window.presses, 0); // no press ever passes through to the window
    QCOMPARE(frameSpy.count(), frameClicks);
    QCOMPARE(tileSpy.count(), tileClicks);
    QCOMPARE(rulerSpy.count(), rulerPresses);
    for (const QList<QVariant> &press : std::as_const(rulerSpy))
        QCOMPARE(press.first().toPoint(), at);
}

void ControlsTest::quickPresses_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("clicks"); // of the target; the ruler's presses

    for (Input input : {Input::Mouse, Input::Touch}) {
        const char *by = input == Input::Mouse ? "mouse" : "touch";
        QTest::addRow("tile, 2 quick presses, %s", by) << Target::Tile << input << 2 << 2;
        QTest::addRow("tile, 3 quick presses, %s", by) << Target::Tile << input << 3 << 3;
        QTest::addRow("frame, 2 quick presses, %s", by) << Target::Frame << input << 2 << 1;
        // After a double click the platform starts counting anew.
        QTest::addRow("frame, 3 quick presses, %s", by) << Target::Frame << input << 3 << 2;
        QTest::addRow("face on the frame, 2 quick presses, %s", by) << Target::Face << input << 2 << 1;
        QTest::addRow("text on the frame, 2 quick presses, %s", by) << Target::Label << input << 2 << 0;
        QTest::addRow("ruler, 2 quick presses, %s", by) << Target::Ruler << input << 2 << 2;
        QTest::addRow("ruler, 3 quick presses, %s", by) << Target::Ruler << input << 3 << 3;
    }
}

// Presses as the platform delivers them, quick enough for a double click.
void ControlsTest::quickPresses()
{
    QFETCH(Target, target);
    QFETCH(Input, input);
    QFETCH(int, presses);
    QFETCH(int, clicks);

    FrameScene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QWidget *hit = scene.target(target);
    QSignalSpy frameSpy(scene.frame, &ClickFrame::clicked);
    QSignalSpy tileSpy(scene.tile, &QAbstractButton::clicked);
    QSignalSpy rulerSpy(scene.ruler, &RulerPicture::pressed);
    DoubleClickCounter doubleClicks;
    hit->installEventFilter(&doubleClicks);

    const QPoint at = target == Target::Frame ? QPoint(160, 70) : hit->mapTo(&scene.window, hit->rect().center());
    ::quickPresses(scene.window.windowHandle(), at, presses, input);

    QCOMPARE(doubleClicks.count, 1); // the second press came as a double click
    const int counted = target == Target::Tile    ? int(tileSpy.count())
                        : target == Target::Ruler ? int(rulerSpy.count())
                                                  : int(frameSpy.count());
    QCOMPARE(counted, clicks);
    if (target == Target::Tile || target == Target::Ruler)
        QCOMPARE(frameSpy.count(), 0);
    QCOMPARE(scene.window.presses, 0);
}

// The ruler's canvas: made at its first use, white, at the widget's size in
// the screen's pixels, and shown unscaled from the top-left corner; a drawn
// day takes its place only where it fits.
void ControlsTest::rulerPictureKeepsItsCanvas()
{
    QWidget window;
    window.resize(200, 200);
    auto *ruler = new RulerPicture(&window);
    ruler->setGeometry(10, 10, 60, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!ruler->hasCanvas());
    QImage &canvas = ruler->canvas();
    QVERIFY(ruler->hasCanvas());
    QCOMPARE(canvas.size(), QSize(60, 120) * ruler->devicePixelRatioF());
    QCOMPARE(canvas.pixelColor(30, 60), QColor(Qt::white));
    QCOMPARE(&ruler->canvas(), &canvas); // one canvas, not a new one per use
    {
        QPainter painter(&canvas);
        painter.fillRect(QRect(5, 100, 3, 2), Qt::red);
    }
    ruler->update();
    QImage shot = ruler->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 100), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(7, 101), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(8, 100), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(5, 102), QColor(Qt::white));

    // A picture of another size stays out.
    QImage wrong(QSize(60, 121), QImage::Format_RGB32);
    wrong.fill(Qt::black);
    QVERIFY(!ruler->setCanvas(wrong));
    QCOMPARE(ruler->canvas().pixelColor(5, 100), QColor(Qt::red));

    // A picture of its size is shown as it is.
    QImage day(QSize(60, 120), QImage::Format_RGB32);
    day.fill(Qt::yellow);
    day.setPixelColor(59, 119, Qt::blue);
    QVERIFY(ruler->setCanvas(day));
    ruler->update();
    shot = ruler->grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(shot.pixelColor(59, 119), QColor(Qt::blue));

    // A null picture drops the canvas: the next use makes a fresh one of the
    // widget's size then.
    QVERIFY(ruler->setCanvas(QImage()));
    QVERIFY(!ruler->hasCanvas());
    ruler->resize(40, 80);
    QCOMPARE(ruler->canvas().size(), QSize(40, 80) * ruler->devicePixelRatioF());
    QCOMPARE(ruler->canvas().pixelColor(39, 79), QColor(Qt::white));
}

// A tile is as high as its face's cell, the cell of the face the layout was
// made with for Tahoma (39 pixels at 32), and its text stands on the cell's
// baseline, not on the installed face's.
void ControlsTest::tileTakesTheCellOfItsFace()
{
    QWidget window;
    window.resize(200, 100);
    PadTile *tile = makeTile(QStringLiteral("0"), &window);
    PadTile *wide = makeTile(QStringLiteral("a.m."), &window);
    const QFontMetrics fm(tile->font());
    const fonts::Cell cell = fonts::cell(tile->font(), fm);
    QCOMPARE(cell.height, 39);
    QCOMPARE(tile->sizeHint(), QSize(fm.horizontalAdvance(QStringLiteral("0")), 39));
    QCOMPARE(wide->sizeHint(), QSize(fm.horizontalAdvance(QStringLiteral("a.m.")), 39));

    tile->setGeometry(10, 10, 25, 39);
    const QImage shot = tile->grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), LightGreen); // no bevel, no frame
    QCOMPARE(shot.pixelColor(24, 38), LightGreen);
    const QList<int> rows = inkRows(shot);
    QVERIFY(!rows.isEmpty());
    // A digit sits on the baseline: its lowest ink just above it.
    QVERIFY2(qAbs(rows.last() - (cell.ascent - 1)) <= 1,
             qPrintable(QStringLiteral("ink down to row %1, the cell's baseline at %2, the face's at %3")
                            .arg(rows.last()).arg(cell.ascent).arg(fm.ascent())));
    // Centred across.
    int left = shot.width(), right = -1;
    for (int y : rows)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) != LightGreen) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(qAbs(left - (shot.width() - 1 - right)) <= 2, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
}

// The outline shows where the keyboard is, and goes with the focus.
void ControlsTest::tileOutlinedWhileItHasTheKeyboard()
{
    QWidget window;
    window.resize(200, 100);
    auto *before = new PushButton(&window);
    before->setGeometry(0, 0, 50, 30);
    PadTile *tile = makeTile(QStringLiteral("5"), &window);
    tile->setGeometry(60, 10, 25, 39);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QCOMPARE(tile->grab().toImage().pixelColor(0, 20), LightGreen);

    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(tile->hasFocus());
    const QImage shot = tile->grab().toImage();
    for (const QPoint &edge : {QPoint(0, 20), QPoint(1, 20), QPoint(24, 20), QPoint(12, 0), QPoint(12, 38)})
        QCOMPARE(shot.pixelColor(edge), Blue);
    QCOMPARE(shot.pixelColor(2, 30), LightGreen);
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(!tile->hasFocus());
    QCOMPARE(tile->grab().toImage().pixelColor(0, 20), LightGreen);
}

void ControlsTest::tileClicksOnSpace()
{
    QWidget window;
    PadTile *tile = makeTile(QStringLiteral("7"), &window);
    tile->setGeometry(0, 0, 25, 39);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    tile->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(tile, &QAbstractButton::clicked);
    QTest::keyClick(tile, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
}

enum class Away { None, Disabled, Hidden };

void ControlsTest::radioButtonArrowsWrapAndCarryTheTabStop_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Away>("middle"); // what became of the middle button
    QTest::addColumn<int>("to");

    QTest::newRow("Down to the next") << 0 << int(Qt::Key_Down) << Away::None << 1;
    QTest::newRow("Right to the next") << 0 << int(Qt::Key_Right) << Away::None << 1;
    QTest::newRow("Up back") << 1 << int(Qt::Key_Up) << Away::None << 0;
    QTest::newRow("Left back") << 1 << int(Qt::Key_Left) << Away::None << 0;
    QTest::newRow("Up from the first wraps to the last") << 0 << int(Qt::Key_Up) << Away::None << 2;
    QTest::newRow("Left from the first wraps to the last") << 0 << int(Qt::Key_Left) << Away::None << 2;
    QTest::newRow("Down from the last wraps to the first") << 2 << int(Qt::Key_Down) << Away::None << 0;
    QTest::newRow("Right from the last wraps to the first") << 2 << int(Qt::Key_Right) << Away::None << 0;
    QTest::newRow("a disabled button is passed over") << 0 << int(Qt::Key_Down) << Away::Disabled << 2;
    QTest::newRow("a hidden button is passed over") << 2 << int(Qt::Key_Up) << Away::Hidden << 0;
}

// The arrows check the next or the previous button in reading order, round
// the group's ends, and the focus and the one tab stop go with the check.
void ControlsTest::radioButtonArrowsWrapAndCarryTheTabStop()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Away, middle);
    QFETCH(int, to);

    QWidget window;
    window.resize(200, 200);
    auto *panel = new QWidget(&window);
    panel->setGeometry(0, 0, 200, 200);
    // Made in another order than they stand.
    auto *last = new RadioButton(panel);
    auto *first = new RadioButton(panel);
    auto *second = new RadioButton(panel);
    const QList<RadioButton *> buttons{first, second, last};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setText(QString::number(i));
        buttons[i]->setGeometry(10 + 60 * i, 10, 50, 20);
    }
    auto *group = new QButtonGroup(&window);
    for (RadioButton *b : buttons)
        group->addButton(b);
    buttons[from]->setChecked(true);
    if (middle == Away::Disabled)
        second->setEnabled(false);
    else if (middle == Away::Hidden)
        second->hide();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    buttons[from]->setFocus(Qt::TabFocusReason);
    QSignalSpy changes(group, &QButtonGroup::idToggled);

    QTest::keyClick(buttons[from], Qt::Key(key));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttons[i]->isChecked(), i == to);
        QCOMPARE(bool(buttons[i]->focusPolicy() & Qt::TabFocus), i == to);
    }
    QVERIFY(buttons[to]->hasFocus());
    QCOMPARE(changes.count(), 2); // one unchecked, one checked
}

// Tab passes over the unchecked buttons of a group; a click moves the stop.
void ControlsTest::tabReachesOnlyTheCheckedRadioButton()
{
    QWidget window;
    auto *before = new PushButton(&window);
    auto *a = new RadioButton(&window);
    auto *b = new RadioButton(&window);
    auto *c = new RadioButton(&window);
    auto *after = new PushButton(&window);
    int y = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{before, a, b, c, after}) {
        w->setGeometry(0, y, 80, 20);
        y += 30;
    }
    a->setChecked(true);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(a->hasFocus());
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(after->hasFocus());

    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(c->isChecked() && !a->isChecked());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10)); // checked already: stays
    QVERIFY(c->isChecked());
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(c->hasFocus());
    QTest::keyClick(&window, Qt::Key_Backtab);
    QVERIFY(before->hasFocus());
}

void ControlsTest::pushButtonClicksOnReturn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return") << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false << 1;
    QTest::newRow("Return held: once") << int(Qt::Key_Return) << true << 1;
}

void ControlsTest::pushButtonClicksOnReturn()
{
    QFETCH(int, key);
    QFETCH(bool, held);
    QFETCH(int, clicks);

    QWidget window;
    auto *button = new PushButton(&window);
    button->setText(QStringLiteral("離開"));
    button->setGeometry(0, 0, 100, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy spy(button, &QAbstractButton::clicked);

    QTest::keyPress(button, Qt::Key(key));
    if (held) {
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
    }
    QTest::keyRelease(button, Qt::Key(key));
    QCOMPARE(spy.count(), clicks);
}

enum class Leave { Hidden, Disabled, PanelHidden };

void ControlsTest::focusStaysInTheWindowWhenItsControlLeaves_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<bool>("elsewhere"); // another window active meanwhile
    QTest::newRow("hidden") << Leave::Hidden << false;
    QTest::newRow("disabled") << Leave::Disabled << false;
    QTest::newRow("its panel hidden") << Leave::PanelHidden << false;
    QTest::newRow("hidden while another window is active") << Leave::Hidden << true;
    QTest::newRow("panel hidden while another window is active") << Leave::PanelHidden << true;
}

// Qt hands the focus of a control that goes on to the next in the tab chain,
// a button that one more key would press; here the window keeps it.
void ControlsTest::focusStaysInTheWindowWhenItsControlLeaves()
{
    QFETCH(Leave, leave);
    QFETCH(bool, elsewhere);

    QWidget window;
    window.resize(300, 200);
    auto *panel = new QFrame(&window);
    panel->setGeometry(0, 0, 300, 100);
    auto *before = new PushButton(panel);
    auto *focused = new PushButton(panel);
    auto *after = new PushButton(&window);
    auto *tile = new PadTile(QStringLiteral("1"), &window);
    before->setGeometry(0, 0, 80, 30);
    focused->setGeometry(100, 0, 80, 30);
    after->setGeometry(0, 120, 80, 30);
    tile->setGeometry(100, 120, 25, 39);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());

    QWidget other;
    if (elsewhere) {
        other.setGeometry(400, 400, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    switch (leave) {
    case Leave::Hidden: focused->hide(); break;
    case Leave::Disabled: focused->setEnabled(false); break;
    case Leave::PanelHidden: panel->hide(); break;
    }
    if (elsewhere) {
        other.hide();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QCOMPARE(window.focusWidget(), &window);
    QVERIFY(!after->hasFocus() && !tile->hasFocus());
    QCOMPARE(QApplication::focusWidget(), &window);

    // A key press then presses nothing; Tab moves on from the window.
    QSignalSpy pressed(after, &QAbstractButton::clicked);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(pressed.count(), 0);
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != &window);
}

enum class Move { DownKey, PageDownKey, DownArrowButton, TrackBelowThumb };

void ControlsTest::rulerScrollBarStepsOneMinute_data()
{
    QTest::addColumn<Move>("move");
    QTest::newRow("Down key") << Move::DownKey;
    QTest::newRow("Page Down key") << Move::PageDownKey;
    QTest::newRow("down arrow button") << Move::DownArrowButton;
    QTest::newRow("track below the thumb") << Move::TrackBelowThumb;
}

// Every step of the ruler's bar, a page too, is one minute.
void ControlsTest::rulerScrollBarStepsOneMinute()
{
    QFETCH(Move, move);

    QWidget window;
    auto *bar = new RulerScrollBar(&window);
    bar->setGeometry(0, 0, 17, 300);
    bar->setMaximum(1440);
    bar->setValue(10);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    bar->setFocus();
    QSignalSpy spy(bar, &QAbstractSlider::valueChanged);

    switch (move) {
    case Move::DownKey: QTest::keyClick(bar, Qt::Key_Down); break;
    case Move::PageDownKey: QTest::keyClick(bar, Qt::Key_PageDown); break;
    case Move::DownArrowButton: QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, 295)); break;
    case Move::TrackBelowThumb: QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(8, 200)); break;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar->value(), 11);
}

void ControlsTest::scrollThumbIsAtLeastAsTallAsTheBarIsWide_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::newRow("the day's range, at the top") << 1440 << 0;
    QTest::newRow("the day's range, at noon") << 1440 << 720;
    QTest::newRow("the day's range, at the bottom") << 1440 << 1440;
    QTest::newRow("a short range") << 100 << 50;
}

void ControlsTest::scrollThumbIsAtLeastAsTallAsTheBarIsWide()
{
    QFETCH(int, maximum);
    QFETCH(int, position);

    // The ruler's bar: 17 x 677.
    QWidget window;
    auto *bar = new RulerScrollBar(&window);
    bar->setGeometry(0, 0, 17, 677);
    bar->setMaximum(maximum);
    bar->setValue(position);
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
    QTest::newRow("no picture") << QSize() << QSize(160, 144) << QSize();
}

void ControlsTest::fitPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, fitted);
    QCOMPARE(::fitPicture(picture, box), fitted);
}

void ControlsTest::rawPicture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("read");

    QTest::newRow("the prefitted picture") << PrefittedFile << QSize(121, 144) << true;
    QTest::newRow("told a size it is not") << PrefittedFile << QSize(144, 121 + 1) << false;
    QTest::newRow("told a smaller size") << PrefittedFile << QSize(120, 144) << false;
    QTest::newRow("no size") << PrefittedFile << QSize() << false;
    QTest::newRow("a compressed picture file") << PictureFile << QSize(121, 144) << false;
    QTest::newRow("no such resource") << QStringLiteral(":/timeruler/none.argb32") << QSize(121, 144) << false;
}

// Bare pixels read without a decoder, in place where the resource lies
// uncompressed; anything else is no picture.
void ControlsTest::rawPicture()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(bool, read);

    const QImage picture = ::rawPicture(resource, size);
    QCOMPARE(!picture.isNull(), read);
    if (!read)
        return;
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    const QResource raw(resource);
    if (raw.compressionAlgorithm() == QResource::NoCompression)
        QCOMPARE(static_cast<const void *>(picture.constBits()), static_cast<const void *>(raw.data()));
    const QImage rgb = ::rawPicture(resource, size, QImage::Format_RGB32);
    QCOMPARE(rgb.format(), QImage::Format_RGB32);

    // Rows top to bottom: the picture as the decoder fits it.
    QImageReader reader(PictureFile);
    reader.setScaledSize(size);
    const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(meanDifference(picture, decoded) < 4, qPrintable(QString::number(meanDifference(picture, decoded))));
    QVERIFY(meanDifference(picture, decoded.mirrored()) > 8);
}

void ControlsTest::pictureShowsItsFileFitted_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("prefitted");
    QTest::newRow("the corner box, prefitted") << QSize(160, 144) << PrefittedFile;
    QTest::newRow("the corner box, decoded") << QSize(160, 144) << QString();
    // A prefitted copy of another size is not used.
    QTest::newRow("a larger box") << QSize(300, 300) << PrefittedFile;
    QTest::newRow("a wide box") << QSize(400, 100) << QString();
}

// The picture fills its box in one direction with its proportions, from the
// top-left corner, and leaves the rest of the box to what lies below.
void ControlsTest::pictureShowsItsFileFitted()
{
    QFETCH(QSize, box);
    QFETCH(QString, prefitted);

    QWidget window;
    window.resize(box + QSize(20, 20));
    QPalette p = window.palette();
    p.setColor(QPalette::Window, Qt::white);
    window.setPalette(p);
    window.setAutoFillBackground(true);
    auto *picture = new Picture(&window);
    picture->setGeometry(QRect(QPoint(10, 10), box));
    picture->setPictureSize(QSize(580, 689));
    picture->setPicture(PictureFile);
    if (!prefitted.isEmpty())
        picture->setPrefitted(prefitted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSize fitted = ::fitPicture(QSize(580, 689), box);
    QCOMPARE(picture->fittedSize(), fitted);
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImageReader reader(PictureFile);
    reader.setScaledSize(fitted);
    QImage expected(fitted, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, reader.read());
    const QImage shown = shot.copy(QRect(QPoint(10, 10), fitted));
    QVERIFY2(meanDifference(shown, expected) < 4, qPrintable(QString::number(meanDifference(shown, expected))));
    // Nothing of it beyond the fitted size.
    const QRect rest = QRect(QPoint(10, 10), box).adjusted(fitted.width() == box.width() ? 0 : fitted.width(),
                                                          fitted.width() == box.width() ? fitted.height() : 0, 0, 0);
    for (int y = rest.top(); y <= rest.bottom(); y += 3)
        for (int x = rest.left(); x <= rest.right(); x += 3)
            QCOMPARE(shot.pixelColor(x, y), QColor(Qt::white));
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
    // layout's own name does through its substitutes (the form names faces
    // by the layout's names).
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
    const struct
    {
        char16_t code;
        char16_t shown;
        const char16_t *name;
    } glyphs[] = {
        {0xF0F0, 0x21E8, u"向右箭頭"},
        {0xF0EF, 0x21E6, u"向左箭頭"},
        {0xF0FC, 0x2714, u"正確"},
        {0xF0FB, 0x2718, u"錯誤"},
    };
    const QFontMetrics fm(fonts::face(fonts::Symbol, 48));
    for (const auto &g : glyphs) {
        // At the symbol face's private code and at its low byte alike.
        QCOMPARE(fonts::symbolText(QString(QChar(g.code))), QString(QChar(g.shown)));
        QCOMPARE(fonts::symbolText(QString(QChar(g.code & 0xFF))), QString(QChar(g.shown)));
        QCOMPARE(fonts::symbolNames(QString(QChar(g.code))), QString::fromUtf16(g.name));
        // The face that shows them has every one of these glyphs.
        QVERIFY(fm.inFont(QChar(g.shown)));
    }
    // Codes without a glyph show nothing and are not read.
    QCOMPARE(fonts::symbolText(QStringLiteral("A")), QString());
    QCOMPARE(fonts::symbolNames(QStringLiteral("A")), QString());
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
