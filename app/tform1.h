#pragma once

#include "lesson.h"
#include "question.h"

#include <QImage>
#include <array>
#include <QWidget>
#include <future>
#include <memory>

class TButton;
class TCheckBox;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;
class TScrollBar;
class TShape;
class TTimer;
class QWindow;

// The one window of the program, a view of the lesson: its controls come
// from the layout table, what a user does goes to the lesson, and the
// controls show what the lesson then holds (render()).
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Centres the window on the primary screen, raised to the desktop's
    // top-left corner where it would lie beyond it.
    void placeOnScreen();

    // Questions draw from this source; the window makes a clock-seeded one.
    void setRandomSource(std::unique_ptr<exercise::RandomSource> random);

    // The ruler's canvas: its width beside the scroll bar, and the whole day
    // with its margins.
    static constexpr QSize DayCanvas{319, 1560};
    // The day drawn on a white canvas of that size, at a device pixel ratio;
    // safe on any thread, so that it can be drawn while the window is built.
    static QImage drawDay(qreal devicePixelRatio);
    // A day drawn ahead that the set-up shows instead of drawing its own,
    // where it fits the canvas.
    void setDrawnDay(std::future<QImage> day);

    // --- Components of the layout, in layout order ---
    TImage *Image1 = nullptr;
    TShape *borderBox = nullptr;
    TLabel *txt24 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *txt12 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TShape *Shape1 = nullptr;
    TShape *Shape2 = nullptr;
    TShape *Shape3 = nullptr;
    TShape *boxLanguage = nullptr;
    TLabel *txt12hint = nullptr;
    TLabel *txt24hint = nullptr;
    TLabel *Label44 = nullptr;
    TLabel *Label5 = nullptr;
    TPanel *paneTimeRuler = nullptr;
    TPanel *paneTimeLine = nullptr;
    TImage *imgTimeLine = nullptr;
    TShape *timIndex = nullptr;
    TScrollBar *timPointer = nullptr;
    TButton *btnStart = nullptr;
    TRadioButton *cbChin = nullptr;
    TRadioButton *cbEng = nullptr;
    TPanel *paneSelect = nullptr;
    TShape *Shape4 = nullptr;
    TRadioButton *cbShow12and24 = nullptr;
    TRadioButton *cbOnlyShow12 = nullptr;
    TRadioButton *cbOnlyShow24 = nullptr;
    TPanel *pane12 = nullptr;
    TLabel *ans12 = nullptr;
    TLabel *Opt12 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TLabel *Label15 = nullptr;
    TLabel *Label16 = nullptr;
    TLabel *Label17 = nullptr;
    TLabel *Label18 = nullptr;
    TLabel *Label19 = nullptr;
    TLabel *Label20 = nullptr;
    TLabel *Label21 = nullptr;
    TLabel *Label22 = nullptr;
    TLabel *txt12result = nullptr;
    TLabel *Label24 = nullptr;
    TLabel *Label26 = nullptr;
    TButton *btn12Okay = nullptr;
    TButton *Button4 = nullptr;
    TPanel *pane24 = nullptr;
    TLabel *ans24 = nullptr;
    TLabel *Label25 = nullptr;
    TLabel *txt24result = nullptr;
    TLabel *Opt24 = nullptr;
    TLabel *Label27 = nullptr;
    TLabel *Label28 = nullptr;
    TLabel *Label29 = nullptr;
    TLabel *Label30 = nullptr;
    TLabel *Label31 = nullptr;
    TLabel *Label32 = nullptr;
    TLabel *Label33 = nullptr;
    TLabel *Label34 = nullptr;
    TLabel *Label35 = nullptr;
    TLabel *Label36 = nullptr;
    TLabel *Label37 = nullptr;
    TLabel *Label38 = nullptr;
    TLabel *Label39 = nullptr;
    TLabel *Label40 = nullptr;
    TLabel *Label41 = nullptr;
    TLabel *Label42 = nullptr;
    TLabel *Label43 = nullptr;
    TButton *btn24okay = nullptr;
    TButton *Button3 = nullptr;
    TButton *btnNext = nullptr;
    TButton *Button2 = nullptr;
    TPanel *Panel2 = nullptr;
    TLabel *Label6 = nullptr;
    TCheckBox *cbTimRuler = nullptr;
    TPanel *txtArrow = nullptr;
    TPanel *paneScroll = nullptr;
    TTimer *time12 = nullptr;
    TTimer *time24 = nullptr;
    TTimer *timOFF = nullptr;
    TTimer *timHINT = nullptr;

    // What the window shows.
    const lesson::Lesson &lesson() const { return m_lesson; }
    // Whether the first showing's set-up has run.
    bool isSetUp() const { return m_setUp; }

    // The window became active again, coming back from another window of
    // the program's own: the marks go.
    void FormActivate(QObject *Sender);
    void Button2Click(QObject *Sender);

    // --- What a user and the clock do, each told to the lesson ---
    void timPointerChange(QObject *Sender);
    void imgTimeLineMouseDown(QObject *Sender, Qt::MouseButton Button,
                              Qt::KeyboardModifiers Shift, int X, int Y);
    void cbTimRulerClick(QObject *Sender);
    void timOFFTimer(QObject *Sender);
    void cbShow12and24Click(QObject *Sender);
    void cbOnlyShow12Click(QObject *Sender);
    void cbOnlyShow24Click(QObject *Sender);
    void cbChinClick(QObject *Sender);
    void cbEngClick(QObject *Sender);
    void pane12Click(QObject *Sender);
    void pane24Click(QObject *Sender);
    void btnNextClick(QObject *Sender);
    void Opt12Click(QObject *Sender);
    void Opt24Click(QObject *Sender);
    void Label26Click(QObject *Sender);
    void btn12OkayClick(QObject *Sender);
    void btn24okayClick(QObject *Sender);
    void Button4Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void time12Timer(QObject *Sender);
    void time24Timer(QObject *Sender);
    void timHINTTimer(QObject *Sender);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The first showing's set-up: the places the layout leaves to the code,
    // and the ruler's day drawn.
    void setUp();
    // Shows what the lesson holds.
    void render();
    void renderPad(lesson::Notation notation);
    void renderTimers();
    // Clears the ruler's canvas and draws the day on it.
    void drawRuler();
    static void paintDay(QImage &canvas);

    void resolveComponents();
    void bindEvents();
    void onFocusWindowChanged(QWindow *focusWindow);

    lesson::Lesson m_lesson;
    std::array<unsigned, 4> m_timerStarts{};
    bool m_setUp = false;
    bool m_everFocused = false;
    bool m_focusFromOwnWindow = false; // the last focused window was another of ours
    std::unique_ptr<exercise::RandomSource> m_random;
    std::future<QImage> m_drawnDay;
};

// The program's one window.
extern TForm1 *Form1;
