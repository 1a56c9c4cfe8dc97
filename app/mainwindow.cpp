// The window: its making, what it does with input, and how it shows the
// lesson.

#include "mainwindow.h"

#include "accessibility.h"
#include "announcement.h"
#include "announcer.h"
#include "answerpad.h"
#include "fonts.h"
#include "inplace.h"
#include "formfonts.h"
#include "layout.h"
#include "listencard.h"
#include "listening.h"
#include "messagebox.h"
#include "modal.h"
#include "padkeys.h"
#include "symbollabel.h"
#include "sideview.h"
#include "speakbuttons.h"
#include "speaker.h"
#include "worksheetdialog.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

using lesson::Notation;

namespace {

const QString EmptyAnswerMessage = QStringLiteral("錯誤：未輸入足夠資料");

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_random(std::make_unique<exercise::SeededRandom>())
{
    // Before the title: from Qt 6.8 on, setting it makes Qt make and keep its
    // own accessible interface for the window, and our factory would then
    // never be asked for it.
    accessibility::install();
    fonts::installSubstitutes();
    ui.setupUi(this);
    fonts::useInstalledFaces(this);
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(layout::WindowCaption);
    setFixedSize(layout::WindowWidth, layout::WindowHeight);

    ui.pad12->setUp(Notation::Twelve, ui.padFace12, ui.submit12, ui.cancel12);
    ui.pad24->setUp(Notation::TwentyFour, ui.padFace24, ui.submit24, ui.cancel24);
    m_sides = {new SideView({Notation::Twelve, ui.time12, ui.hint12, ui.card12, ui.pad12, ui.answer12, ui.mark12}, this),
               new SideView({Notation::TwentyFour, ui.time24, ui.hint24, ui.card24, ui.pad24, ui.answer24, ui.mark24},
                            this)};
    accessibility::setLabelledBy(ui.pad12, ui.prompt12);
    accessibility::setLabelledBy(ui.pad24, ui.prompt24);
    accessibility::setLabelledBy(ui.card12, ui.cardPrompt12);
    accessibility::setLabelledBy(ui.card24, ui.cardPrompt24);
    accessibility::setDescribedBy(ui.rulerPicture, {ui.time12, ui.time24});
    m_ruler = new RulerView({ui.rulerPanel, ui.rulerPicture, ui.pointer, ui.rulerScrollBar, ui.rulerSwitch, ui.rulerCover,
                             {ui.rulerHeading12, ui.rulerHeading24, ui.rulerFrame, ui.rulerBevel}, ui.scrollBanner},
                            this);
    m_speakButtons = new SpeakButtons(ui.speak12, ui.speak24, m_lesson, this);
    m_listening = new Listening(ui.listenSwitch, {ui.card12, ui.card24}, m_lesson, this);
    m_announcer = new Announcer(this);
    m_arrowFace = ui.questionArrow->font();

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
    new PadKeys(this, {ui.pad12, ui.pad24});
    // The banner's countdown runs from the window's making.
    render();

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
    connect(ui.rulerPicture, &RulerPicture::pressed, this,
            [this](QPoint at) { change([&] { m_lesson.pressRuler(at.y()); }); });
    connect(ui.rulerSwitch, &QAbstractButton::toggled, this,
            [this](bool shown) { change([&] { m_lesson.showRuler(shown); }); });
    connect(ui.rulerCover, &ClickFrame::clicked, this,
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

    for (const SideView *side : m_sides) {
        const Notation notation = side->notation();
        AnswerPad *pad = side->pad();
        connect(pad, &AnswerPad::tilePressed, this, [this, notation](exercise::Tile tile) {
            change([&] { m_lesson.press(notation, tile); });
        });
        connect(pad, &AnswerPad::submitPressed, this, [this, notation] { submit(notation); });
        connect(pad, &AnswerPad::cancelPressed, this,
                [this, notation] { change([&] { m_lesson.cancel(notation); }); });
        // A press on the pad beside its controls, open or marked, shows the text below.
        connect(pad, &ClickFrame::clicked, this, [this, notation] { change([&] { m_lesson.reveal(notation); }); });
    }

    connect(ui.askButton, &QPushButton::clicked, this, [this] { change([&] { m_lesson.ask(*m_random); }); });
    // Every time said goes by the lesson, which never lets an answer be said.
    const auto say = [this](Notation notation) { change([&] { m_lesson.say(notation); }); };
    connect(m_speakButtons, &SpeakButtons::pressed, this, say);
    connect(m_listening, &Listening::cardPressed, this, say);
    connect(m_listening, &Listening::switched, this,
            [this](bool on) { change([&] { m_lesson.listenToQuestions(on); }); });
    connect(ui.quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.worksheetButton, &QPushButton::clicked, this, &MainWindow::openWorksheet);
    // Ctrl+P wherever the focus is; on an open pad it types nothing (padkeys.h).
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &MainWindow::openWorksheet);
}

void MainWindow::openWorksheet()
{
    modal::show(new WorksheetDialog(this));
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
    m_speaker = speaker;
    m_speakButtons->setSpeaker(speaker);
    m_listening->setSpeaker(speaker);
    connect(speaker, &Speaker::voicesFound, this, &MainWindow::tellVoices);
    tellVoices();
}

// While the engine still looks for its voices it is taken at its word that
// it can say both languages.
void MainWindow::tellVoices()
{
    change([&] {
        for (const TextLanguage language : {TextLanguage::Chinese, TextLanguage::English})
            m_lesson.setVoice(language, m_speaker && m_speaker->unavailable(language).isEmpty());
    });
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
        if (m_setUp && (first || m_focusFromOwnWindow))
            change([&] { m_lesson.reactivated(); });
    }
    const Qt::WindowType type = focusWindow->type();
    m_focusFromOwnWindow = !isThis && focusWindow->modality() == Qt::NonModal
                           && (type == Qt::Window || type == Qt::Dialog);
}

// The ruler's day is drawn as the window is first shown, at its screen's
// pixel ratio; the first control in tab order takes the keyboard focus.
void MainWindow::showEvent(QShowEvent *event)
{
    if (!m_setUp) {
        m_setUp = true;
        m_ruler->showDay();
        if (!focusWidget())
            ui.rulerScrollBar->setFocus(Qt::ActiveWindowFocusReason);
    }
    QWidget::showEvent(event);
}

// --- What a user and the clock do -------------------------------------------

// A reader is told what the step changed on the screen (lesson::announcement).
template<typename Change>
void MainWindow::change(Change &&change)
{
    std::optional<lesson::Lesson> before;
    if (Announcer::listening())
        before = m_lesson;
    change();
    render();
    if (before)
        m_announcer->announce(QString::fromStdString(lesson::announcement(*before, m_lesson)));
}

void MainWindow::act(const std::function<void(lesson::Lesson &)> &action)
{
    change([&] { action(m_lesson); });
}

void MainWindow::submit(Notation pad)
{
    bool marked = false;
    change([&] { marked = m_lesson.submit(pad); });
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

    m_ruler->render(l);

    // The choices that shape the texts.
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

    // The question, the texts and the pads.
    ui.askButton->setHidden(!l.askShown());
    ui.askButton->setEnabled(l.askShown());
    if (l.arrow() != lesson::Arrow::None)
        symbols::show(ui.questionArrow, m_arrowFace,
                      QString(l.arrow() == lesson::Arrow::ToRight ? symbols::RightArrow : symbols::LeftArrow), {});
    ui.questionArrow->setHidden(l.arrow() == lesson::Arrow::None);
    bool textsChanged = false;
    for (SideView *side : m_sides)
        textsChanged |= side->render(l);
    if (textsChanged)
        accessibility::descriptionChanged(ui.rulerPicture); // the ruler is described by both texts
    m_speakButtons->show();
    m_listening->show();
    renderSpeech();
    renderTimers();
}

void MainWindow::renderSpeech()
{
    if (m_sayings == m_lesson.sayings())
        return;
    m_sayings = m_lesson.sayings();
    m_speakButtons->say(m_lesson.spoken());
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
