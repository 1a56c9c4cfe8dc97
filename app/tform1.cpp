#include "tform1.h"

#include "answer.h"
#include "build.h"
#include "buttons.h"
#include "controls.h"
#include "fonts.h"
#include "layout.h"
#include "messagebox.h"
#include "pointer.h"
#include "rulerpicture.h"
#include "stacking.h"
#include "timetext.h"
#include "ttimer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QWindow>

TForm1 *Form1 = nullptr;

namespace {

const QString EmptyAnswer = QString::fromUtf8(exercise::EmptyAnswer.data(),
                                              qsizetype(exercise::EmptyAnswer.size()));
const QString HintText = QStringLiteral("正確答案");
const QString EmptyAnswerMessage = QStringLiteral("錯誤：未輸入足夠資料");
const QChar Tick(0xF0FC);
const QChar Cross(0xF0FB);
const QChar RightArrow(0xF0F0);
const QChar LeftArrow(0xF0EF);

// A control's own visibility flag, whether or not the window is on screen.
bool shown(const QWidget *w)
{
    return !w->isHidden();
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

void setTop(QWidget *w, int top)
{
    w->move(w->x(), top);
}

void setHeight(QWidget *w, int height)
{
    w->resize(w->width(), height);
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

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_random(std::make_unique<exercise::ClockSeededRandom>())
{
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

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TForm1::onFocusWindowChanged);
}

TForm1::~TForm1()
{
    // Closing the window hands the focus on; this half-destroyed window must
    // not hear of it.
    disconnect(qGuiApp, nullptr, this, nullptr);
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

// The wheel over the ruler in view scrolls it like the scroll bar beside it.
void TForm1::wheelEvent(QWheelEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (paneTimeLine->geometry().contains(at) && !shown(paneTimeRuler)) {
        QCoreApplication::sendEvent(timPointer, event);
        return;
    }
    QWidget::wheelEvent(event);
}

void TForm1::Button2Click(QObject *)
{
    close();
}

// --- Ruler picture --------------------------------------------------------

void TForm1::btnStartClick(QObject *Sender)
{
    txt24->setCaption(QStringLiteral("00:00"));
    {
        QImage &picture = imgTimeLine->canvas();
        QPainter painter(&picture);
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(picture.deviceIndependentSize())), Qt::white);
    }
    DrawLine(Sender);
    timPointer->setMinimum(0);
    timPointer->setMaximum(1440);
    timIndex->setGeometry(80, 15, 190, 30);
    stacking::bringToFront(timIndex);
    btnStart->hide();
}

void TForm1::DrawLine(QObject *)
{
    QImage &picture = imgTimeLine->canvas();
    QPainter painter(&picture);
    const int pixels = fonts::pointsToPixels(16);
    const QSizeF size = picture.deviceIndependentSize();
    ruler::drawDay(painter, int(size.width()), int(size.height()),
                   fonts::face(fonts::Arial, pixels), fonts::face(fonts::Ming, pixels));
    imgTimeLine->update();
}

// --- Pointer and scrolling ------------------------------------------------

void TForm1::timPointerChange(QObject *)
{
    if (shown(paneScroll))
        paneScroll->hide();
    const int position = timPointer->position();
    const int maximum = timPointer->maximum();
    setTop(imgTimeLine, ruler::pictureTop(position, maximum, imgTimeLine->height(),
                                          paneTimeLine->height()));
    CurrentTime = position;
    setTop(timIndex, ruler::boxTop(position, maximum, paneTimeLine->height()));
    DisplayTime();
}

void TForm1::imgTimeLineMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int Y)
{
    MouseY = Y;
    setTop(timIndex, Y + imgTimeLine->y() - ruler::BoxHalfHeight);
    CurrentTime = ClampMinute(ruler::pressMinute(MouseY));
    DisplayTime();
}

void TForm1::cbTimRulerClick(QObject *)
{
    paneTimeRuler->setHidden(cbTimRuler->isChecked());
    if (shown(paneTimeRuler))
        stacking::bringToFront(paneTimeRuler);
}

void TForm1::timOFFTimer(QObject *)
{
    timOFF->setEnabled(false);
    if (shown(paneScroll))
        paneScroll->hide();
}

// --- Time texts, display modes and language -------------------------------

void TForm1::DisplayTime()
{
    txt24->setCaption(text(Time24Text(CurrentTime)));
    Display12(this);
}

void TForm1::Display12(QObject *)
{
    txt12->setFontColor(layout::colors::Navy);
    txt24->setFontColor(layout::colors::Navy);
    timSlot = TimeSlotOf(CurrentTime);
    if (cbEng->isChecked()) {
        setFontPixels(txt12, fonts::pointsToPixels(64));
        txt12->setCaption(text(Time12Text(CurrentTime, TextLanguage::English)));
    }
    if (cbChin->isChecked()) {
        setFontPixels(txt12, fonts::pointsToPixels(48));
        txt12->setCaption(text(Time12Text(CurrentTime, TextLanguage::Chinese)));
    }
    if (cbShow12and24->isChecked()) {
        pane12->hide();
        pane24->hide();
    }
    if (cbOnlyShow12->isChecked()) {
        pane12->hide();
        pane24->show();
    }
    if (cbOnlyShow24->isChecked()) {
        pane12->show();
        pane24->hide();
    }
}

void TForm1::cbShow12and24Click(QObject *Sender)
{
    Display12(Sender);
}

void TForm1::cbChinClick(QObject *Sender)
{
    Display12(Sender);
    if (auto *button = qobject_cast<QWidget *>(Sender))
        boxLanguage->move(button->x() - 20, boxLanguage->y());
}

void TForm1::cbEngClick(QObject *Sender)
{
    cbChinClick(Sender);
}

void TForm1::pane12Click(QObject *)
{
    pane12->hide();
    txt12->setFontColor(layout::colors::Red);
}

void TForm1::pane24Click(QObject *)
{
    pane24->hide();
    txt24->setFontColor(layout::colors::Red);
}

// --- Exercise -------------------------------------------------------------

TForm1::AnswerSide TForm1::side12() const
{
    return {pane12, ans12, txt12, txt12result, txt12hint, time12, btn12Okay};
}

TForm1::AnswerSide TForm1::side24() const
{
    return {pane24, ans24, txt24, txt24result, txt24hint, time24, btn24okay};
}

void TForm1::btnNextClick(QObject *Sender)
{
    timHINT->setEnabled(false);
    if (shown(paneScroll))
        paneScroll->hide();
    cbEng->setEnabled(false);
    cbChin->setEnabled(false);
    txt12hint->hide();
    cbTimRuler->setChecked(false);
    cbTimRuler->setEnabled(false);
    time12->setEnabled(false);
    // A 24-hour panel timer still running from the last answer would close
    // the new question's panel, and its hint would linger: stop both too.
    time24->setEnabled(false);
    txt24hint->hide();
    btnNext->hide();
    ans12->setCaption(EmptyAnswer);
    ans24->setCaption(EmptyAnswer);
    txt12result->setCaption(QString());
    txt24result->setCaption(QString());

    const exercise::Question question = exercise::drawQuestion(*m_random, timPointer->maximum());
    timPointer->setPosition(question.minute);
    timPointerChange(Sender);

    setHeight(pane12, 410);
    setHeight(pane24, 410);
    txtArrow->show();
    stacking::bringToFront(txtArrow);
    if (question.direction == exercise::Direction::Ask24) {
        cbOnlyShow12->setChecked(true);
        txtArrow->show();
        txtArrow->setCaption(QString(RightArrow));
        stacking::bringToFront(txtArrow);
    } else {
        txtArrow->show();
        txtArrow->setCaption(QString(LeftArrow));
        stacking::bringToFront(txtArrow);
        cbOnlyShow24->setChecked(true);
        if (question.language == TextLanguage::Chinese)
            cbChin->setChecked(true);
        else
            cbEng->setChecked(true);
    }
}

void TForm1::addTile(TLabel *answer, QObject *tile)
{
    const auto *label = qobject_cast<TLabel *>(tile);
    if (!label)
        return;
    answer->setCaption(text(exercise::appendTile(answer->caption().toStdString(),
                                                 label->caption().toStdString())));
}

void TForm1::Opt12Click(QObject *Sender)
{
    addTile(ans12, Sender);
}

void TForm1::Opt24Click(QObject *Sender)
{
    addTile(ans24, Sender);
}

void TForm1::Label26Click(QObject *)
{
    ans12->setCaption(EmptyAnswer);
    ans24->setCaption(EmptyAnswer);
}

void TForm1::submit(const AnswerSide &side)
{
    if (exercise::isEmptyAnswer(side.answer->caption().toStdString())) {
        showMessage(this, EmptyAnswerMessage);
        return;
    }
    cbTimRuler->setChecked(true);
    cbTimRuler->setEnabled(true);
    setHeight(side.pane, side.okay->y() - 2);
    side.timer->setEnabled(false);
    txtArrow->hide();
    cbEng->setEnabled(true);
    cbChin->setEnabled(true);
    if (exercise::isCorrect(side.answer->caption().toStdString(), side.text->caption().toStdString())) {
        side.text->setFontColor(layout::colors::Blue);
        side.result->setCaption(QString(Tick));
        side.result->setFontColor(layout::colors::Blue);
    } else {
        timHINT->setEnabled(false);
        side.text->setFontColor(layout::colors::Red);
        side.result->setCaption(QString(Cross));
        side.result->setFontColor(layout::colors::Red);
        // Every wrong answer shows the hint with its words, also after an
        // earlier hint has run out and emptied them.
        side.hint->setCaption(HintText);
        side.hint->show();
        timHINT->setEnabled(true);
    }
    side.timer->setEnabled(true);
}

void TForm1::btn12OkayClick(QObject *)
{
    submit(side12());
}

void TForm1::btn24okayClick(QObject *)
{
    submit(side24());
}

void TForm1::cancel(const AnswerSide &side)
{
    cbEng->setEnabled(true);
    cbChin->setEnabled(true);
    side.result->setCaption(QString());
    txtArrow->hide();
    side.answer->setCaption(EmptyAnswer);
    side.pane->hide();
    btnNext->show();
    cbTimRuler->setEnabled(true);
    cbTimRuler->setChecked(true);
}

void TForm1::Button4Click(QObject *)
{
    cancel(side12());
}

void TForm1::Button3Click(QObject *)
{
    cancel(side24());
}

void TForm1::closeMarked(const AnswerSide &side)
{
    side.timer->setEnabled(false);
    side.pane->hide();
    btnNext->show();
    txtArrow->hide();
    btnNext->setFocus(Qt::OtherFocusReason);
}

void TForm1::time12Timer(QObject *)
{
    closeMarked(side12());
}

void TForm1::time24Timer(QObject *)
{
    closeMarked(side24());
}

void TForm1::timHINTTimer(QObject *)
{
    timHINT->setEnabled(false);
    // The hint's words go; the next wrong answer gives them back.
    txt12hint->setCaption(QString());
    txt24hint->setCaption(QString());
}
