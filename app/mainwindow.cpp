// The window: its making, its set-up, what it does with input, and how it
// shows the lesson.

#include "mainwindow.h"

#include "accessibility.h"
#include "answerpad.h"
#include "build.h"
#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "layout.h"
#include "messagebox.h"
#include "padkeys.h"
#include "pointer.h"
#include "speakbuttons.h"
#include "align.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

using lesson::Notation;

namespace {

const QString HintText = QStringLiteral("正確答案");
const QString EmptyAnswerMessage = QStringLiteral("錯誤：未輸入足夠資料");
const QChar RightArrow(0xF0F0);
const QChar LeftArrow(0xF0EF);

QColor tintColor(lesson::Tint tint)
{
    switch (tint) {
    case lesson::Tint::Plain: return layout::colors::Navy;
    case lesson::Tint::Right: return layout::colors::Blue;
    case lesson::Tint::Wrong: return layout::colors::Red;
    }
    return layout::colors::Navy;
}

void setTop(QWidget *w, int top)
{
    w->move(w->x(), top);
}

void setFontPixels(QWidget *w, int pixels)
{
    if (w->font().pixelSize() == pixels)
        return; // every scroll step asks; only a change of language changes it
    QFont f = w->font();
    f.setPixelSize(pixels);
    w->setFont(f);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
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

    layout::build(this, ui);
    m_pads = {new AnswerPad(ui.pad12, this), new AnswerPad(ui.pad24, this)};
    m_speakButtons = new SpeakButtons(this, m_lesson);
    const std::pair<lesson::Timer, int> intervals[] = {
        {lesson::Timer::Close12, 2500}, {lesson::Timer::Close24, 2500},
        {lesson::Timer::Hint, 2500}, {lesson::Timer::Banner, 5000}};
    for (const auto &[which, interval] : intervals) {
        auto *clock = new QTimer(this);
        clock->setSingleShot(true);
        clock->setInterval(interval);
        connect(clock, &QTimer::timeout, this, [this, which = which] { timerEnded(which); });
        m_timers[static_cast<std::size_t>(which)] = clock;
    }
    connectControls();
    new PadKeys(this, m_pads);
    // The banner's countdown runs from the window's making.
    renderTimers();

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::onFocusWindowChanged);
}

MainWindow::~MainWindow()
{
    // Closing the window hands the focus on; this half-destroyed window must
    // not hear of it.
    disconnect(qGuiApp, nullptr, this, nullptr);
}

void MainWindow::connectControls()
{
    using lesson::Mode;
    connect(ui.rulerScrollBar, &QAbstractSlider::valueChanged, this,
            [this](int position) { change([&] { m_lesson.scrollTo(position); }); });
    connect(ui.rulerPicture, &TImage::pressed, this,
            [this](QPoint at) { change([&] { m_lesson.pressRuler(at.y()); }); });
    connect(ui.rulerSwitch, &QAbstractButton::toggled, this,
            [this](bool shown) { change([&] { m_lesson.showRuler(shown); }); });
    connect(ui.rulerCover, &PaintedControl::clicked, this,
            [this] { change([&] { m_lesson.reveal(Notation::TwentyFour); }); });

    // The two choices are exclusive groups; a choice made by a click, a key
    // or a screen reader goes to the lesson, the window's own settings not.
    m_languages = new QButtonGroup(this);
    m_languages->addButton(ui.chinese, int(TextLanguage::Chinese));
    m_languages->addButton(ui.english, int(TextLanguage::English));
    connect(m_languages, &QButtonGroup::idToggled, this, [this](int language, bool checked) {
        if (checked)
            change([&] { m_lesson.chooseLanguage(TextLanguage(language)); });
    });
    m_modes = new QButtonGroup(this);
    m_modes->addButton(ui.showBoth, int(Mode::Both));
    m_modes->addButton(ui.showOnly12, int(Mode::Only12));
    m_modes->addButton(ui.showOnly24, int(Mode::Only24));
    connect(m_modes, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        if (checked)
            change([&] { m_lesson.chooseMode(Mode(mode)); });
    });

    for (const Notation notation : {Notation::Twelve, Notation::TwentyFour}) {
        const AnswerPad *pad = m_pads[notation == Notation::Twelve ? 0 : 1];
        connect(pad, &AnswerPad::tilePressed, this, [this, notation](const QString &tile) {
            change([&] { m_lesson.typeTile(notation, tile.toStdString()); });
        });
        connect(pad, &AnswerPad::deletePressed, this, [this] { change([&] { m_lesson.deleteAnswers(); }); });
        connect(pad, &AnswerPad::submitPressed, this, [this, notation] { submit(notation); });
        connect(pad, &AnswerPad::cancelPressed, this,
                [this, notation] { change([&] { m_lesson.cancel(notation); }); });
        connect(pad, &AnswerPad::panelPressed, this,
                [this, notation] { change([&] { m_lesson.reveal(notation); }); });
    }

    connect(ui.askButton, &QPushButton::clicked, this, [this] { change([&] { m_lesson.ask(*m_random); }); });
    connect(ui.exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(layout::windowPlace(screen->geometry(), screen->virtualGeometry().topLeft()));
}

void MainWindow::setSpeaker(Speaker *speaker)
{
    m_speakButtons->setSpeaker(speaker);
}

void MainWindow::setRandomSource(std::unique_ptr<exercise::RandomSource> random)
{
    m_random = std::move(random);
}

// The window becomes active when the program's focused window changes to it:
// the first time it gets the focus, or coming back from another top-level
// window of the program's own, even one closed meanwhile. Returning from
// another program, a message box, a menu or a tooltip changes nothing. Only
// facts are kept about the window that had the focus: it may be gone by the
// time the focus comes back.
void MainWindow::onFocusWindowChanged(QWindow *focusWindow)
{
    if (!focusWindow)
        return; // another program has it, or a window is closing
    const bool isThis = focusWindow == windowHandle();
    if (isThis) {
        const bool first = !m_everFocused;
        m_everFocused = true;
        if (!m_setUp)
            setUp();
        else if (first || m_focusFromOwnWindow)
            change([&] { m_lesson.reactivated(); });
    }
    const Qt::WindowType type = focusWindow->type();
    m_focusFromOwnWindow = !isThis && focusWindow->modality() == Qt::NonModal
                           && (type == Qt::Window || type == Qt::Dialog);
}

// --- Set-up -------------------------------------------------------------------

void MainWindow::setUp()
{
    m_setUp = true;
    // The arrow waits behind the ruler until a question brings it forward.
    ui.questionArrow->stackUnder(ui.rulerCover);
    setTop(ui.pad12.panel, 340);
    setTop(ui.pad24.panel, 340);
    ui.rulerCover->setCaption(QString());
    ui.rulerPicture->setGeometry(0, ui.rulerPicture->y(),
                                 ui.rulerPanel->width() - ui.rulerScrollBar->width() - 1, DayCanvas.height());
    drawRuler();
    ui.rulerScrollBar->setRange(0, lesson::DayEnd);
    ui.pointerBox->setGeometry(80, 15, 190, 30);
    ui.startButton->hide();
    const QRect ruler = ui.rulerPanel->geometry();
    ui.rulerFrame->setGeometry(ruler.adjusted(-2, -2, 2, 2));
    ui.rulerFrame->lower();
    ui.scrollBanner->raise();
    render();

    // The first control in tab order takes the keyboard focus.
    if (!focusWidget())
        ui.rulerScrollBar->setFocus(Qt::ActiveWindowFocusReason);
}

// The set-up runs as the window is first shown, so that no frame shows the
// layout as built, whether or not the system ever activates the window.
void MainWindow::showEvent(QShowEvent *event)
{
    if (!m_setUp)
        setUp();
    QWidget::showEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    alignChildren(this);
}

// The wheel over the ruler in view scrolls it like the scroll bar beside it.
void MainWindow::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (ui.rulerPanel->geometry().contains(at) && m_lesson.rulerShown()) {
        QCoreApplication::sendEvent(ui.rulerScrollBar, event);
        return;
    }
    QWidget::wheelEvent(event);
}

// --- What a user and the clock do -------------------------------------------

template<typename Change>
void MainWindow::change(Change &&change)
{
    change();
    render();
}

void MainWindow::submit(Notation pad)
{
    const bool marked = m_lesson.submit(pad);
    render();
    if (!marked)
        showMessage(this, EmptyAnswerMessage);
}

void MainWindow::timerEnded(lesson::Timer timer)
{
    change([&] { m_lesson.timerEnded(timer); });
    // A pad closed after marking: the next question is a key away.
    if (timer == lesson::Timer::Close12 || timer == lesson::Timer::Close24)
        ui.askButton->setFocus(Qt::OtherFocusReason);
}

// --- The lesson shown -------------------------------------------------------

void MainWindow::render()
{
    const lesson::Lesson &l = m_lesson;

    // The ruler: the scroll bar, the picture in view, the pointer box, the cover.
    {
        const QSignalBlocker quiet(ui.rulerScrollBar);
        ui.rulerScrollBar->setValue(l.scrollPosition());
    }
    const int position = l.scrollPosition(), maximum = ui.rulerScrollBar->maximum();
    const int panelHeight = ui.rulerPanel->height();
    setTop(ui.rulerPicture, ruler::pictureTop(position, maximum, ui.rulerPicture->height(), panelHeight));
    setTop(ui.pointerBox, l.pressedRow() ? *l.pressedRow() + ui.rulerPicture->y() - ruler::BoxHalfHeight
                                         : ruler::boxTop(position, maximum, panelHeight));
    {
        const QSignalBlocker quiet(ui.rulerSwitch);
        ui.rulerSwitch->setChecked(l.rulerShown());
    }
    ui.rulerSwitch->setEnabled(!l.questionLocks());
    if (!l.rulerShown() && ui.rulerCover->isHidden())
        ui.rulerCover->raise(); // it comes to the front as it comes into view
    ui.rulerCover->setHidden(l.rulerShown());
    ui.scrollBanner->setHidden(!l.bannerShown());

    // The texts and the choices that shape them.
    const bool english = l.language() == TextLanguage::English;
    ui.text24->setCaption(QString::fromStdString(l.text(Notation::TwentyFour)));
    setFontPixels(ui.text12, fonts::pointsToPixels(english ? 64 : 48));
    ui.text12->setCaption(QString::fromStdString(l.text(Notation::Twelve)));
    QAbstractButton *language = m_languages->button(int(l.language()));
    {
        const QSignalBlocker quiet(m_languages);
        language->setChecked(true);
    }
    ui.languageFrame->move(language->x() - 20, ui.languageFrame->y());
    ui.chinese->setEnabled(!l.questionLocks());
    ui.english->setEnabled(!l.questionLocks());
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->button(int(l.mode()))->setChecked(true);
    }

    // The question and the pads.
    ui.askButton->setHidden(!l.askShown());
    if (l.arrow() == lesson::Arrow::None) {
        ui.questionArrow->hide();
    } else {
        ui.questionArrow->setCaption(QString(l.arrow() == lesson::Arrow::ToRight ? RightArrow : LeftArrow));
        if (ui.questionArrow->isHidden()) {
            ui.questionArrow->show();
            ui.questionArrow->raise();
        }
    }
    const std::pair<Notation, TLabel *> texts[] = {{Notation::Twelve, ui.text12}, {Notation::TwentyFour, ui.text24}};
    for (const auto &[notation, text] : texts) {
        const lesson::Pad &pad = l.pad(notation);
        const bool twelve = notation == Notation::Twelve;
        text->setFontColor(tintColor(pad.text));
        m_pads[twelve ? 0 : 1]->show(pad);
        TLabel *hint = twelve ? ui.hint12 : ui.hint24;
        hint->setCaption(pad.hintWords ? HintText : QString());
        hint->setHidden(!pad.hintShown);
    }
    m_speakButtons->show();
    renderTimers();
}

// Each timer runs while the lesson says so; a new start is a fresh countdown.
void MainWindow::renderTimers()
{
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        const auto which = static_cast<lesson::Timer>(i);
        if (!m_lesson.timerRunning(which))
            m_timers[i]->stop();
        else if (m_timerStarts[i] != m_lesson.timerStarts(which))
            m_timers[i]->start();
        m_timerStarts[i] = m_lesson.timerStarts(which);
    }
}
