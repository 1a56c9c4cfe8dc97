// The window: its making, its set-up, what it does with input, and how it
// shows the lesson.

#include "tform1.h"

#include "accessibility.h"
#include "build.h"
#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "formutil.h"
#include "layout.h"
#include "messagebox.h"
#include "padkeys.h"
#include "pointer.h"
#include "stacking.h"
#include "ttimer.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWindow>
#include <QWheelEvent>
#include <QCoreApplication>

using namespace formutil;
using lesson::Notation;

namespace {

const QString HintText = QStringLiteral("正確答案");
const QString EmptyAnswerMessage = QStringLiteral("錯誤：未輸入足夠資料");
// These codes lie in Unicode's private use area, so what appears depends wholly on the font of the
// control that shows them. Giving such a control another font can turn the sign into a blank or a
// box.
const QChar Tick(0xF0FC);
const QChar Cross(0xF0FB);
const QChar RightArrow(0xF0F0);
const QChar LeftArrow(0xF0EF);

QColor tintColor(lesson::Tint tint)
{
    // There is no default case, so a compiler that checks enum switches can point out a tint added
    // later and not handled here. The return after the switch covers a value outside the three.
    switch (tint) {
    case lesson::Tint::Plain: return layout::colors::Navy;
    case lesson::Tint::Right: return layout::colors::Blue;
    case lesson::Tint::Wrong: return layout::colors::Red;
    }
    return layout::colors::Navy;
}

} // namespace

// Null until something outside this class's constructor sets it; the destructor clears it again.
TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_random(std::make_unique<exercise::ClockSeededRandom>())
{
    // Before the title: from Qt 6.8 on, setting it makes Qt make and keep its
    // own accessible interface for the window, and our factory would then
    // never be asked for it.
    accessibility::install();
    fonts::installSubstitutes();
    setObjectName(QStringLiteral("Form1"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(layout::WindowCaption);
    setFixedSize(layout::WindowWidth, layout::WindowHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, layout::colors::White);
    setPalette(p);
    setAutoFillBackground(true);

    // The order matters: build() makes the named controls, resolveComponents() finds them by those
    // names, and bindEvents() connects them. The later code uses the component pointers without
    // testing them.
    layout::build(this);
    resolveComponents();
    bindEvents();
    new PadKeys(this);

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm1::onFocusWindowChanged);
}

TForm1::~TForm1()
{
    // Closing the window hands the focus on; this half-destroyed window must
    // not hear of it.
    disconnect(qGuiApp, nullptr, this, nullptr);
    // Cleared only when it points at this very window, so destroying a second TForm1 leaves the
    // pointer to the first one intact.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::placeOnScreen()
{
    // With no screen attached Qt returns null here, and the window then keeps the place it has.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(layout::windowPlace(screen->geometry(), screen->virtualGeometry().topLeft()));
}

void TForm1::setRandomSource(std::unique_ptr<exercise::RandomSource> random)
{
    // The window takes ownership and the former source is destroyed. The new one must not be null,
    // since btnNextClick() dereferences it unchecked.
    m_random = std::move(random);
}

void TForm1::resolveComponents()
{
// The member's own name doubles as the object name to look for: TR_COMPONENT(txt12) becomes txt12
// = findChild<TLabel *>("txt12"). Renaming a member therefore means renaming its row in the layout
// too. A name that is not found, or one with another type, leaves a null pointer.
#define TR_COMPONENT(name) name = findChild<decltype(name)>(QStringLiteral(#name))
    TR_COMPONENT(Image1); TR_COMPONENT(borderBox); TR_COMPONENT(txt24); TR_COMPONENT(Label1);
    TR_COMPONENT(Label2); TR_COMPONENT(txt12); TR_COMPONENT(Label3); TR_COMPONENT(Label4);
    TR_COMPONENT(Shape1); TR_COMPONENT(Shape2); TR_COMPONENT(Shape3); TR_COMPONENT(boxLanguage);
    TR_COMPONENT(txt12hint); TR_COMPONENT(txt24hint); TR_COMPONENT(Label44); TR_COMPONENT(Label5);
    TR_COMPONENT(paneTimeRuler); TR_COMPONENT(paneTimeLine); TR_COMPONENT(imgTimeLine);
    TR_COMPONENT(timIndex); TR_COMPONENT(timPointer); TR_COMPONENT(btnStart); TR_COMPONENT(cbChin);
    TR_COMPONENT(cbEng); TR_COMPONENT(paneSelect); TR_COMPONENT(Shape4); TR_COMPONENT(cbShow12and24);
    TR_COMPONENT(cbOnlyShow12); TR_COMPONENT(cbOnlyShow24); TR_COMPONENT(pane12); TR_COMPONENT(ans12);
    TR_COMPONENT(Opt12); TR_COMPONENT(Label9); TR_COMPONENT(Label10); TR_COMPONENT(Label11);
    TR_COMPONENT(Label7); TR_COMPONENT(Label8); TR_COMPONENT(Label12); TR_COMPONENT(Label13);
    TR_COMPONENT(Label14); TR_COMPONENT(Label15); TR_COMPONENT(Label16); TR_COMPONENT(Label17);
    TR_COMPONENT(Label18); TR_COMPONENT(Label19); TR_COMPONENT(Label20); TR_COMPONENT(Label21);
    TR_COMPONENT(Label22); TR_COMPONENT(txt12result); TR_COMPONENT(Label24); TR_COMPONENT(Label26);
    TR_COMPONENT(btn12Okay); TR_COMPONENT(Button4); TR_COMPONENT(pane24); TR_COMPONENT(ans24);
    TR_COMPONENT(Label25); TR_COMPONENT(txt24result); TR_COMPONENT(Opt24); TR_COMPONENT(Label27);
    TR_COMPONENT(Label28); TR_COMPONENT(Label29); TR_COMPONENT(Label30); TR_COMPONENT(Label31);
    TR_COMPONENT(Label32); TR_COMPONENT(Label33); TR_COMPONENT(Label34); TR_COMPONENT(Label35);
    TR_COMPONENT(Label36); TR_COMPONENT(Label37); TR_COMPONENT(Label38); TR_COMPONENT(Label39);
    TR_COMPONENT(Label40); TR_COMPONENT(Label41); TR_COMPONENT(Label42); TR_COMPONENT(Label43);
    TR_COMPONENT(btn24okay); TR_COMPONENT(Button3); TR_COMPONENT(btnNext); TR_COMPONENT(Button2);
    TR_COMPONENT(Panel2); TR_COMPONENT(Label6); TR_COMPONENT(cbTimRuler); TR_COMPONENT(txtArrow);
    TR_COMPONENT(paneScroll); TR_COMPONENT(time12); TR_COMPONENT(time24); TR_COMPONENT(timOFF);
    TR_COMPONENT(timHINT);
#undef TR_COMPONENT
}

void TForm1::bindEvents()
{
    using Handler = void (TForm1::*)(QObject *);
    // Maps the handler names written in the layout rows to methods. It holds member pointers and
    // no objects, so one table built at first use serves every window. A handler named in the
    // layout but not listed here is reported below and stays unconnected.
    static const QHash<QString, Handler> handlers = {
        {"timPointerChange", &TForm1::timPointerChange},
        {"cbTimRulerClick", &TForm1::cbTimRulerClick},
        {"timOFFTimer", &TForm1::timOFFTimer},
        {"cbOnlyShow12Click", &TForm1::cbOnlyShow12Click},
        {"cbOnlyShow24Click", &TForm1::cbOnlyShow24Click},
        {"cbShow12and24Click", &TForm1::cbShow12and24Click},
        {"cbChinClick", &TForm1::cbChinClick},
        {"cbEngClick", &TForm1::cbEngClick},
        {"pane12Click", &TForm1::pane12Click},
        {"pane24Click", &TForm1::pane24Click},
        {"btnNextClick", &TForm1::btnNextClick},
        {"Opt12Click", &TForm1::Opt12Click},
        {"Opt24Click", &TForm1::Opt24Click},
        {"Label26Click", &TForm1::Label26Click},
        {"btn12OkayClick", &TForm1::btn12OkayClick},
        {"btn24okayClick", &TForm1::btn24okayClick},
        {"Button4Click", &TForm1::Button4Click},
        {"Button3Click", &TForm1::Button3Click},
        {"time12Timer", &TForm1::time12Timer},
        {"time24Timer", &TForm1::time24Timer},
        {"timHINTTimer", &TForm1::timHINTTimer},
        {"Button2Click", &TForm1::Button2Click},
    };

    for (const layout::Row &row : layout::rows()) {
        if (row.event == layout::Event::None)
            continue;
        // Looked up as a plain QObject, because a row may stand for a button, a scroll bar or a
        // timer; the casts below find out which.
        QObject *control = findChild<QObject *>(row.name);
        if (row.event == layout::Event::MouseDown) {
            // A mouse press carries a button, modifiers and coordinates, which the Handler
            // signature cannot hold. Rows of this kind therefore bypass the table, and their
            // handler name is not read.
            connect(qobject_cast<TImage *>(control), &TImage::onMouseDown, this,
                    &TForm1::imgTimeLineMouseDown);
            continue;
        }
        // value() gives a null member pointer for a name that is not in the table, which the next
        // test catches.
        const Handler handler = handlers.value(row.handler);
        if (!handler) {
            qWarning("timeruler: no handler %s for %s", qPrintable(row.handler), qPrintable(row.name));
            continue;
        }
        // Each control class has a signal of its own, so the chain tries the classes in turn and
        // connects the first that fits. qobject_cast passes null through, so a control that was
        // not found matches no branch.
        if (auto *c = qobject_cast<PaintedControl *>(control))
            connect(c, &PaintedControl::onClick, this, handler);
        else if (auto *c = qobject_cast<TButton *>(control))
            connect(c, &TButton::onClick, this, handler);
        else if (auto *c = qobject_cast<TRadioButton *>(control))
            connect(c, &TRadioButton::onClick, this, handler);
        else if (auto *c = qobject_cast<TCheckBox *>(control))
            connect(c, &TCheckBox::onClick, this, handler);
        else if (auto *c = qobject_cast<TScrollBar *>(control))
            connect(c, &TScrollBar::onChange, this, handler);
        else if (auto *c = qobject_cast<TTimer *>(control))
            connect(c, &TTimer::onTimer, this, handler);
    }
}

// The window becomes active when the program's focused window changes to it:
// the first time it gets the focus, or coming back from another top-level
// window of the program's own, even one closed meanwhile. Returning from
// another program, a message box, a menu or a tooltip raises nothing. Only
// facts are kept about the window that had the focus: it may be gone by the
// time the focus comes back.
void TForm1::onFocusWindowChanged(QWindow *focusWindow)
{
    if (!focusWindow)
        return; // another program has it, or a window is closing
    const bool isThis = focusWindow == windowHandle();
    if (isThis) {
        // The very first focus counts as an activation whatever had the focus before; later ones
        // count only when m_focusFromOwnWindow was set by the previous change of focus.
        const bool first = !m_everFocused;
        m_everFocused = true;
        if (first || m_focusFromOwnWindow)
            FormActivate(this);
    }
    const Qt::WindowType type = focusWindow->type();
    // Recorded after the test above, for the next change. For example, a non-modal dialog of the
    // program gets the focus and sets this to true; when the focus returns here, FormActivate()
    // runs and the flag falls back to false. A modal box leaves it false, so its closing activates
    // nothing. A null focus window in between returns early and keeps the flag as it was.
    m_focusFromOwnWindow = !isThis && focusWindow->modality() == Qt::NonModal
                           && (type == Qt::Window || type == Qt::Dialog);
}

// --- Set-up, activation and closing ---------------------------------------

void TForm1::setUp()
{
    // Set before the work starts, so that an activation or a showing that arrives during it does
    // not begin a second set-up.
    m_setUp = true;
    stacking::sendToBack(txtArrow);
    setTop(pane12, 340);
    setTop(pane24, 340);
    paneTimeRuler->setCaption(QString());
    setHeight(imgTimeLine, DayCanvas.height());
    // The picture gets the pane's width less the scroll bar and one pixel. Its height, set just
    // above from DayCanvas, is passed back unchanged.
    imgTimeLine->resize(paneTimeLine->width() - timPointer->width() - 1, imgTimeLine->height());
    drawRuler();
    timPointer->setMinimum(0);
    // One step is one minute, and 24 x 60 = 1440, so both midnights can be reached. The range has
    // to be in place before render() below, which reads maximum() to place the picture and the
    // pointer box.
    timPointer->setMaximum(1440);
    // The left edge, width and height given here stay, but the top of 15 lasts only until render()
    // sets it from the lesson.
    timIndex->setGeometry(80, 15, 190, 30);
    stacking::bringToFront(timIndex);
    btnStart->hide();
    // Two pixels of rim on each side: a pane at x 10 and 100 wide gets a border at x 8 and 104
    // wide. Sent to the back next, the shape lies behind the pane and shows as a frame around it.
    borderBox->setGeometry(paneTimeLine->x() - 2, paneTimeLine->y() - 2,
                           paneTimeLine->width() + 4, paneTimeLine->height() + 4);
    stacking::sendToBack(borderBox);
    stacking::bringToFront(paneScroll);
    render();

    // The first control in tab order takes the keyboard focus.
    if (!focusWidget())
        timPointer->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::FormActivate(QObject *)
{
    // A fallback for an activation that comes before the first showing. Normally showEvent() has
    // run setUp() by then, and even the first focus goes on to reactivated().
    if (!m_setUp) {
        setUp();
        return;
    }
    m_lesson.reactivated();
    render();
}

// The set-up runs as the window is first shown, so that no frame shows the
// layout as built, whether or not the system ever activates the window.
void TForm1::showEvent(QShowEvent *event)
{
    // A window can be shown more than once, so the flag keeps the set-up to the first time.
    if (!m_setUp)
        setUp();
    QWidget::showEvent(event);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    alignChildren(this);
}

void TForm1::Button2Click(QObject *)
{
    close();
}

// --- The lesson shown -------------------------------------------------------

void TForm1::render()
{
    const lesson::Lesson &l = m_lesson;

    // The ruler: the scroll bar, the picture in view, the pointer box, the cover.
    {
        // A change signal from setPosition() would reach timPointerChange(), which calls render()
        // again. The blocker is confined to this block, so the user's own scrolling is heard again
        // right after it.
        const QSignalBlocker quiet(timPointer);
        timPointer->setPosition(l.scrollPosition());
    }
    const int position = l.scrollPosition(), maximum = timPointer->maximum();
    setTop(imgTimeLine, ruler::pictureTop(position, maximum, imgTimeLine->height(), paneTimeLine->height()));
    // A pressed row counts from the top of the picture, so the picture's own top is added: row 700
    // with the picture at -500 puts the box's middle at 200. This needs the top that setTop() has
    // just given imgTimeLine, so the two statements must keep their order. With no row pressed,
    // the box follows the scroll position.
    setTop(timIndex, l.pressedRow() ? *l.pressedRow() + imgTimeLine->y() - ruler::BoxHalfHeight
                                    : ruler::boxTop(position, maximum, paneTimeLine->height()));
    {
        // Blocked for the same reason as the scroll bar: the tick comes from the lesson here and
        // must not be reported back to it as a click.
        const QSignalBlocker quiet(cbTimRuler);
        cbTimRuler->setChecked(l.rulerShown());
    }
    cbTimRuler->setEnabled(!l.questionLocks());
    // The cover is raised only as it goes from hidden to shown, so repeated renders leave the
    // stacking alone. isHidden() reads the control's own flag and so works during setUp(), when
    // the window is not on the screen yet and isVisible() would be false for every control.
    if (!l.rulerShown() && paneTimeRuler->isHidden()) {
        paneTimeRuler->show();
        stacking::bringToFront(paneTimeRuler);
    }
    paneTimeRuler->setHidden(l.rulerShown());
    paneScroll->setHidden(!l.bannerShown());

    // The texts and the choices that shape them.
    const bool english = l.language() == TextLanguage::English;
    txt24->setCaption(text(l.text(Notation::TwentyFour)));
    // The size goes with the language of the caption set next, so both must change together: 64
    // points for English, 48 for Chinese.
    setFontPixels(txt12, fonts::pointsToPixels(english ? 64 : 48));
    txt12->setCaption(text(l.text(Notation::Twelve)));
    TRadioButton *language = english ? cbEng : cbChin;
    language->setInitiallyChecked(true);
    // The box follows the chosen language sideways only, 20 pixels left of its button: a button at
    // x 100 puts it at 80.
    boxLanguage->move(language->x() - 20, boxLanguage->y());
    cbChin->setEnabled(!l.questionLocks());
    cbEng->setEnabled(!l.questionLocks());
    switch (l.mode()) {
    case lesson::Mode::Both: cbShow12and24->setInitiallyChecked(true); break;
    case lesson::Mode::Only12: cbOnlyShow12->setInitiallyChecked(true); break;
    case lesson::Mode::Only24: cbOnlyShow24->setInitiallyChecked(true); break;
    }

    // The question.
    btnNext->setHidden(!l.askShown());
    // Without an arrow the caption is left as it was, since it is written anew before the panel is
    // next shown.
    if (l.arrow() == lesson::Arrow::None) {
        txtArrow->hide();
    } else {
        txtArrow->setCaption(QString(l.arrow() == lesson::Arrow::ToRight ? RightArrow : LeftArrow));
        // setUp() sent this panel to the back, so it has to be raised when it appears. Later
        // renders with the arrow already showing only renew its caption.
        if (txtArrow->isHidden()) {
            txtArrow->show();
            stacking::bringToFront(txtArrow);
        }
    }
    renderPad(Notation::Twelve);
    renderPad(Notation::TwentyFour);
    renderTimers();
}

void TForm1::renderPad(Notation notation)
{
    const lesson::Pad &pad = m_lesson.pad(notation);
    // One method serves both notations: the flag picks the controls here, and everything below is
    // the same for the two pads.
    const bool twelve = notation == Notation::Twelve;
    TPanel *pane = twelve ? pane12 : pane24;
    TLabel *time = twelve ? txt12 : txt24;
    TLabel *result = twelve ? txt12result : txt24result;
    TLabel *hint = twelve ? txt12hint : txt24hint;
    TButton *okay = twelve ? btn12Okay : btn24okay;

    time->setFontColor(tintColor(pad.text));
    // A cut-off pane ends two pixels above the OK button's top, which leaves the button outside
    // it: a button at y 350 gives a height of 348. Otherwise the pane has its full 410.
    setHeight(pane, pad.cutOff ? okay->y() - 2 : 410);
    pane->setHidden(!pad.open);
    (twelve ? ans12 : ans24)->setCaption(text(pad.answer));
    switch (pad.mark) {
    case lesson::Mark::None:
        result->setCaption(QString());
        break;
    case lesson::Mark::Tick:
        result->setCaption(QString(Tick));
        result->setFontColor(layout::colors::Blue);
        break;
    case lesson::Mark::Cross:
        result->setCaption(QString(Cross));
        result->setFontColor(layout::colors::Red);
        break;
    }
    // Words and visibility are separate facts in the lesson, so a hint may be shown while its
    // caption is empty.
    hint->setCaption(pad.hintWords ? HintText : QString());
    hint->setHidden(!pad.hintShown);
}

// Each timer runs while the lesson says so; a new start is a fresh countdown.
void TForm1::renderTimers()
{
    const std::pair<lesson::Timer, TTimer *> timers[] = {
        {lesson::Timer::Close12, time12}, {lesson::Timer::Close24, time24},
        {lesson::Timer::Hint, timHINT}, {lesson::Timer::Banner, timOFF}};
    for (const auto &[which, timer] : timers) {
        // The enum value is the index, so the values of lesson::Timer must stay within the array's
        // four entries.
        unsigned &seen = m_timerStarts[static_cast<std::size_t>(which)];
        if (!m_lesson.timerRunning(which)) {
            timer->setEnabled(false);
        } else if (seen != m_lesson.timerStarts(which)) {
            // Switched off and on so that a timer still running starts its countdown over. With 1
            // seen and 2 starts in the lesson the timer restarts; at the next render both are 2
            // and it is left alone, so renders in between do not prolong the wait.
            timer->setEnabled(false);
            timer->setEnabled(true);
        }
        // Noted for a stopped timer as well, so a start that was called off before it was rendered
        // is not taken for a new one later.
        seen = m_lesson.timerStarts(which);
    }
}

// --- What a user and the clock do -------------------------------------------

// The wheel over the ruler in view scrolls it like the scroll bar beside it.
void TForm1::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A covered ruler does not scroll: the event then goes to the base class like one from
    // anywhere else in the window.
    if (paneTimeLine->geometry().contains(at) && !shown(paneTimeRuler)) {
        // sendEvent() delivers at once and does not take ownership, so passing on the event
        // received here is correct.
        QCoreApplication::sendEvent(timPointer, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void TForm1::timPointerChange(QObject *)
{
    // The pattern of the handlers below: tell the lesson what happened, then let render() bring
    // the controls into line. They do not set the lesson's controls themselves, so a new rule
    // belongs in the lesson.
    m_lesson.scrollTo(timPointer->position());
    render();
}

void TForm1::imgTimeLineMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int Y)
{
    m_lesson.pressRuler(Y);
    render();
}

void TForm1::cbTimRulerClick(QObject *)
{
    m_lesson.showRuler(cbTimRuler->isChecked());
    render();
}

void TForm1::timOFFTimer(QObject *)
{
    // The lesson must hear of the end first, because render() finishes with renderTimers(), which
    // switches the timer by what the lesson then says.
    m_lesson.timerEnded(lesson::Timer::Banner);
    render();
}

void TForm1::cbShow12and24Click(QObject *)
{
    m_lesson.chooseMode(lesson::Mode::Both);
    render();
}

void TForm1::cbOnlyShow12Click(QObject *)
{
    m_lesson.chooseMode(lesson::Mode::Only12);
    render();
}

void TForm1::cbOnlyShow24Click(QObject *)
{
    m_lesson.chooseMode(lesson::Mode::Only24);
    render();
}

void TForm1::cbChinClick(QObject *)
{
    m_lesson.chooseLanguage(TextLanguage::Chinese);
    render();
}

void TForm1::cbEngClick(QObject *)
{
    m_lesson.chooseLanguage(TextLanguage::English);
    render();
}

void TForm1::pane12Click(QObject *)
{
    m_lesson.reveal(Notation::Twelve);
    render();
}

void TForm1::pane24Click(QObject *)
{
    m_lesson.reveal(Notation::TwentyFour);
    render();
}

void TForm1::btnNextClick(QObject *)
{
    m_lesson.ask(*m_random);
    render();
}

void TForm1::Opt12Click(QObject *Sender)
{
    // Many tiles can share this handler; the sender's caption says which one was pressed. A sender
    // that is not a label types nothing.
    if (const auto *tile = qobject_cast<TLabel *>(Sender))
        m_lesson.typeTile(Notation::Twelve, tile->caption().toStdString());
    render();
}

void TForm1::Opt24Click(QObject *Sender)
{
    if (const auto *tile = qobject_cast<TLabel *>(Sender))
        m_lesson.typeTile(Notation::TwentyFour, tile->caption().toStdString());
    render();
}

void TForm1::Label26Click(QObject *)
{
    // No notation is passed: this one control empties the answers of both pads.
    m_lesson.deleteAnswers();
    render();
}

void TForm1::btn12OkayClick(QObject *)
{
    // submit() returns false when the answer is refused, and the message then appears before the
    // controls are rendered.
    if (!m_lesson.submit(Notation::Twelve))
        showMessage(this, EmptyAnswerMessage);
    render();
}

void TForm1::btn24okayClick(QObject *)
{
    if (!m_lesson.submit(Notation::TwentyFour))
        showMessage(this, EmptyAnswerMessage);
    render();
}

void TForm1::Button4Click(QObject *)
{
    // Button4 belongs to the 12-hour pad and Button3 below to the 24-hour one, against the order
    // of their numbers.
    m_lesson.cancel(Notation::Twelve);
    render();
}

void TForm1::Button3Click(QObject *)
{
    m_lesson.cancel(Notation::TwentyFour);
    render();
}

void TForm1::time12Timer(QObject *)
{
    m_lesson.timerEnded(lesson::Timer::Close12);
    render();
    // render() decides whether btnNext is shown, so the focus is asked for only after it.
    btnNext->setFocus(Qt::OtherFocusReason);
}

void TForm1::time24Timer(QObject *)
{
    m_lesson.timerEnded(lesson::Timer::Close24);
    render();
    btnNext->setFocus(Qt::OtherFocusReason);
}

void TForm1::timHINTTimer(QObject *)
{
    m_lesson.timerEnded(lesson::Timer::Hint);
    render();
}
