// Quick presses and touch on the whole window: every press on a tile counts,
// a finger works each kind of control as the mouse does, and the scroll bar's
// thumb can be grabbed and drawn by either.
#include "answerkeys.h"
#include "answerpad.h"
#include "formfixture.h"
#include "pointer.h"
#include "taps.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

// Counts the events of one type that reach an object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};

class TouchTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_form = showForm(); }
    void cleanup() { m_form.reset(); }

    void quickPressesOnTilesAllCount_data();
    void quickPressesOnTilesAllCount();
    void tapsWorkEachKindOfControl_data();
    void tapsWorkEachKindOfControl();
    void thumbFollowsTheDrag_data();
    void thumbFollowsTheDrag();

private:
    QWindow *window() const { return m_form->windowHandle(); }
    QPoint inWindow(const QWidget *w, QPoint at) const { return w->mapTo(m_form.get(), at); }
    QPoint inWindow(const QWidget *w) const { return inWindow(w, middle(w)); }
    static QAbstractButton *tile(const AnswerPad *pad, const QString &caption);
    QRect thumb() const;
    void checkPointerAgrees();

    std::unique_ptr<MainWindow> m_form;
};

// The tile of a pad that shows `caption`.
QAbstractButton *TouchTest::tile(const AnswerPad *pad, const QString &caption)
{
    const auto it = std::ranges::find_if(exercise::Tiles, [&](exercise::Tile t) {
        return QString::fromUtf8(exercise::tileText(t)) == caption;
    });
    QAbstractButton *found = it == exercise::Tiles.end() ? nullptr : pad->tile(*it);
    return found && found->text() == caption ? found : nullptr;
}

// The thumb of the ruler's scroll bar, in the bar's coordinates.
QRect TouchTest::thumb() const
{
    const QScrollBar *bar = m_form->ui.rulerScrollBar;
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = opt.sliderValue = bar->value();
    opt.pageStep = bar->pageStep();
    opt.singleStep = bar->singleStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
}

// The minute, the picture and the pointer box all follow the scroll bar.
void TouchTest::checkPointerAgrees()
{
    const MainWindow &f = *m_form;
    QCOMPARE(f.lesson().minute(), f.ui.rulerScrollBar->value());
    QCOMPARE(f.ui.pointer->y() + ruler::BoxHalfHeight,
             f.ui.rulerPicture->y() + ruler::TopMargin + f.ui.rulerScrollBar->value());
}

void TouchTest::quickPressesOnTilesAllCount_data()
{
    QTest::addColumn<bool>("pad12");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("answer");

    for (bool pad12 : {true, false}) {
        for (Input input : {Input::Mouse, Input::Touch}) {
            const char *pad = pad12 ? "pad12" : "pad24";
            const char *by = input == Input::Mouse ? "mouse" : "touch";
            QTest::addRow("%s, 4 twice, %s", pad, by) << pad12 << input << "4" << 2 << "44";
            QTest::addRow("%s, 0 three times, %s", pad, by) << pad12 << input << "0" << 3 << "000";
        }
    }
    QTest::newRow("pad12, p.m. twice, touch") << true << Input::Touch << "p.m." << 2 << "p.m.p.m.";
}

void TouchTest::quickPressesOnTilesAllCount()
{
    QFETCH(bool, pad12);
    QFETCH(Input, input);
    QFETCH(QString, caption);
    QFETCH(int, presses);
    QFETCH(QString, answer);

    // Showing only one notation opens the other one's answer pad.
    click(pad12 ? m_form->ui.showOnly24 : m_form->ui.showOnly12);
    AnswerPad *pad = pad12 ? m_form->ui.pad12 : m_form->ui.pad24;
    QLabel *ans = pad12 ? m_form->ui.answer12 : m_form->ui.answer24;
    QVERIFY(pad->isVisible());
    QAbstractButton *t = tile(pad, caption);
    QVERIFY(t);
    QCOMPARE(m_form->childAt(inWindow(t)), t);
    QSignalSpy clicks(t, &QAbstractButton::clicked);
    EventCounter doubleClicks(QEvent::MouseButtonDblClick);
    t->installEventFilter(&doubleClicks);

    quickPresses(window(), inWindow(t), presses, input);
    QVERIFY(doubleClicks.count >= 1); // the quick second press came as a double click
    QCOMPARE(clicks.count(), presses);
    QCOMPARE(ans->text(), answer);
    QCOMPARE(QString::fromStdString(m_form->lesson().pad(pad12 ? lesson::Notation::Twelve
                                                               : lesson::Notation::TwentyFour).answer),
             answer);
}

enum class Control { Tile, Button, RadioButton, CheckBox, AnswerPanel, Ruler, ScrollArrows };

void TouchTest::tapsWorkEachKindOfControl_data()
{
    QTest::addColumn<Control>("control");
    QTest::newRow("tile") << Control::Tile;
    QTest::newRow("push button") << Control::Button;
    QTest::newRow("radio button") << Control::RadioButton;
    QTest::newRow("check box") << Control::CheckBox;
    QTest::newRow("answer pad") << Control::AnswerPanel;
    QTest::newRow("ruler") << Control::Ruler;
    QTest::newRow("scroll bar arrows") << Control::ScrollArrows;
}

void TouchTest::tapsWorkEachKindOfControl()
{
    QFETCH(Control, control);
    MainWindow &f = *m_form;

    switch (control) {
    case Control::Tile:
        click(f.ui.showOnly24);
        tap(window(), inWindow(tile(f.ui.pad12, "7")));
        tap(window(), inWindow(tile(f.ui.pad12, ":")));
        QCOMPARE(f.ui.answer12->text(), QStringLiteral("7:"));
        break;
    case Control::Button:
        click(f.ui.showOnly24);
        tap(window(), inWindow(f.ui.cancel12)); // cancel
        QVERIFY(f.ui.pad12->isHidden());
        QVERIFY(f.ui.askButton->isVisible());
        break;
    case Control::RadioButton:
        tap(window(), inWindow(f.ui.showOnly12, QPoint(8, 12)));
        QVERIFY(f.ui.showOnly12->isChecked());
        QVERIFY(!f.ui.showBoth->isChecked());
        QVERIFY(f.ui.pad24->isVisible());
        break;
    case Control::CheckBox:
        tap(window(), inWindow(f.ui.rulerSwitch, QPoint(8, 12)));
        QVERIFY(!f.ui.rulerSwitch->isChecked());
        QVERIFY(f.ui.rulerCover->isVisible());
        break;
    case Control::AnswerPanel: { // the reveal
        click(f.ui.showOnly12);
        QVERIFY(f.ui.pad24->isVisible());
        const QPoint blank(8, 185); // below the answer, above the buttons
        // On the pad itself, or a frame drawn on it: no control or text.
        const QWidget *hit = f.childAt(inWindow(f.ui.pad24, blank));
        QVERIFY(hit == f.ui.pad24
                || (f.ui.pad24->isAncestorOf(hit) && hit->metaObject() == &QFrame::staticMetaObject));
        tap(window(), inWindow(f.ui.pad24, blank));
        QVERIFY(f.ui.pad24->isHidden());
        QVERIFY(f.ui.time24->isVisible());
        QCOMPARE(f.ui.time24->palette().color(QPalette::WindowText), QColor(Qt::red));
        break;
    }
    case Control::Ruler: {
        // Picture row 125 picks the mark of 01:35; the bar stays where it was.
        const QPoint row(150, 125);
        QCOMPARE(f.ui.rulerPanel->childAt(f.ui.rulerPicture->mapTo(f.ui.rulerPanel, row)), f.ui.rulerPicture);
        tap(window(), inWindow(f.ui.rulerPicture, row));
        QCOMPARE(f.lesson().minute(), 95);
        QCOMPARE(f.ui.time24->text(), QStringLiteral("01:35"));
        QCOMPARE(f.ui.rulerScrollBar->value(), 0);
        break;
    }
    case Control::ScrollArrows: {
        // One minute for each tap on an arrow.
        QScrollBar *bar = f.ui.rulerScrollBar;
        const QPoint down(bar->width() / 2, bar->height() - 4), up(bar->width() / 2, 4);
        tap(window(), inWindow(bar, down));
        QCOMPARE(bar->value(), 1);
        tap(window(), inWindow(bar, down));
        QCOMPARE(bar->value(), 2);
        tap(window(), inWindow(bar, up));
        QCOMPARE(bar->value(), 1);
        checkPointerAgrees();
        break;
    }
    }
}

void TouchTest::thumbFollowsTheDrag_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("position");

    // The bar is 677 high with 16-pixel arrows and a 17-pixel thumb, so the
    // thumb travels 628 pixels over the 1440 minutes of the day. Past the
    // ends the thumb stops; it goes back to where it was only when the
    // pointer strays more than the style's 60 pixels from the bar.
    for (Input input : {Input::Mouse, Input::Touch}) {
        const char *by = input == Input::Mouse ? "mouse" : "touch";
        QTest::addRow("to noon, %s", by) << input << 0 << 314 << 720;
        QTest::addRow("to 06:00, %s", by) << input << 0 << 157 << 360;
        QTest::addRow("to the end, %s", by) << input << 0 << 628 << 1440;
        QTest::addRow("one pixel, %s", by) << input << 720 << 1 << 722;
        QTest::addRow("past the end, %s", by) << input << 720 << 370 << 1440;
        QTest::addRow("back past the start, %s", by) << input << 720 << -370 << 0;
    }
}

void TouchTest::thumbFollowsTheDrag()
{
    QFETCH(Input, input);
    QFETCH(int, start);
    QFETCH(int, distance);
    QFETCH(int, position);

    QScrollBar *bar = m_form->ui.rulerScrollBar;
    act(*m_form, QStringLiteral("scroll %1").arg(start));
    QCOMPARE(bar->value(), start);
    const QRect before = thumb();
    QCOMPARE(before.height(), 17);
    QList<int> seen;
    connect(bar, &QAbstractSlider::valueChanged, this, [&] { seen << bar->value(); });

    // Grab the thumb a little off its middle and draw it in ten steps.
    const QPoint from = inWindow(bar, before.center() + QPoint(0, 3));
    const QPoint to = from + QPoint(0, distance);
    const int steps = 10;
    if (input == Input::Touch) {
        touchDrag(window(), from, to, steps);
    } else {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window(), from + (to - from) * i / steps);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    }

    QCOMPARE(bar->value(), position);
    // The ruler moved with the thumb step by step, not only at the end.
    QVERIFY2(seen.size() >= std::min(steps / 2, std::abs(distance)), qPrintable(QString::number(seen.size())));
    QVERIFY(std::is_sorted(seen.begin(), seen.end(), [&](int a, int b) { return distance > 0 ? a < b : a > b; }));
    checkPointerAgrees();
    if (position != 0 && position != 1440)
        QCOMPARE(thumb().center().y() + 3, bar->mapFrom(m_form.get(), to).y());
}

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
