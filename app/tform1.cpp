// The window: its making, start-up set-up and closing.

#include "tform1.h"

#include "accessibility.h"
#include "build.h"
#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "formutil.h"
#include "layout.h"
#include "padkeys.h"
#include "stacking.h"
#include "ttimer.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWindow>

using namespace formutil;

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
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(layout::windowPlace(screen->geometry(), screen->virtualGeometry().topLeft()));
}

void TForm1::setRandomSource(std::unique_ptr<exercise::RandomSource> random)
{
    m_random = std::move(random);
}

void TForm1::resolveComponents()
{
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
    static const QHash<QString, Handler> handlers = {
        {"btnStartClick", &TForm1::btnStartClick},
        {"timPointerChange", &TForm1::timPointerChange},
        {"cbTimRulerClick", &TForm1::cbTimRulerClick},
        {"timOFFTimer", &TForm1::timOFFTimer},
        {"Display12", &TForm1::Display12},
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
        QObject *control = findChild<QObject *>(row.name);
        if (row.event == layout::Event::MouseDown) {
            connect(qobject_cast<TImage *>(control), &TImage::onMouseDown, this,
                    &TForm1::imgTimeLineMouseDown);
            continue;
        }
        const Handler handler = handlers.value(row.handler);
        if (!handler) {
            qWarning("timeruler: no handler %s for %s", qPrintable(row.handler), qPrintable(row.name));
            continue;
        }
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
        const bool first = !m_everFocused;
        m_everFocused = true;
        if (first || m_focusFromOwnWindow)
            FormActivate(this);
    }
    const Qt::WindowType type = focusWindow->type();
    m_focusFromOwnWindow = !isThis && focusWindow->modality() == Qt::NonModal
                           && (type == Qt::Window || type == Qt::Dialog);
}

// --- Start-up and closing -------------------------------------------------

void TForm1::FormActivate(QObject *Sender)
{
    txt12result->setCaption(QString());
    txt24result->setCaption(QString());
    if (Tag != 0)
        return;

    Tag = 1;
    stacking::sendToBack(txtArrow);
    txtArrow->hide();
    txt12hint->hide();
    txt24hint->hide();
    setTop(pane12, 340);
    setTop(pane24, 340);
    paneTimeRuler->setCaption(QString());
    paneTimeRuler->hide();
    CurrentTime = 0;
    setHeight(imgTimeLine, 1560);
    imgTimeLine->resize(paneTimeLine->width() - timPointer->width() - 1, imgTimeLine->height());
    btnStartClick(btnStart);
    timPointerChange(Sender);
    borderBox->setGeometry(paneTimeLine->x() - 2, paneTimeLine->y() - 2,
                           paneTimeLine->width() + 4, paneTimeLine->height() + 4);
    stacking::sendToBack(borderBox);
    paneScroll->show();
    stacking::bringToFront(paneScroll);

    // The first control in tab order takes the keyboard focus.
    if (!focusWidget())
        timPointer->setFocus(Qt::ActiveWindowFocusReason);
}

// The set-up of the first activation runs as the window is first shown, so
// that no frame shows the layout as built, whether or not the system ever
// activates the window; the activation itself then only clears the marks.
void TForm1::showEvent(QShowEvent *event)
{
    if (Tag == 0)
        FormActivate(this);
    QWidget::showEvent(event);
}

void TForm1::FormClose(QObject *, CloseAction &)
{
    // Nothing to save: the close goes ahead as asked.
}

void TForm1::closeEvent(QCloseEvent *event)
{
    CloseAction action = CloseAction::Free;
    FormClose(this, action);
    if (action == CloseAction::None)
        event->ignore();
    else
        event->accept();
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
