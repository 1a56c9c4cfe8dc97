#pragma once

#include <QList>

class TButton;
class TCheckBox;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;
class TScrollBar;
class TShape;

// The parts of one answer pad.
struct AnswerPadParts
{
    TPanel *panel = nullptr;
    TLabel *prompt = nullptr; // "請輸入答案"
    TLabel *answer = nullptr;
    TLabel *mark = nullptr;   // the tick or the cross
    QList<TLabel *> tiles;    // in the layout's order
    TLabel *del = nullptr;    // empties both pads' answers
    TButton *submit = nullptr;
    TButton *cancel = nullptr;
};

// The window's controls that its code uses, named by what they do. The
// layout table makes every control and says where each of these goes (its
// row's `bind`); the others (headings, outlines, the title) only show.
struct WindowControls
{
    TImage *clockPicture = nullptr;
    TLabel *text12 = nullptr;       // the 12-hour time
    TLabel *text24 = nullptr;       // the 24-hour time
    TLabel *hint12 = nullptr;       // "正確答案" under a wrong answer's time
    TLabel *hint24 = nullptr;
    TShape *languageFrame = nullptr;
    TPanel *rulerCover = nullptr;   // over the ruler while it is switched off
    TPanel *rulerPanel = nullptr;
    TShape *rulerFrame = nullptr;
    TImage *rulerPicture = nullptr; // the day, one pixel a minute
    TShape *pointerBox = nullptr;
    TScrollBar *rulerScrollBar = nullptr;
    TButton *startButton = nullptr; // the layout's; the set-up takes it away
    TRadioButton *chinese = nullptr;
    TRadioButton *english = nullptr;
    TRadioButton *showBoth = nullptr;
    TRadioButton *showOnly12 = nullptr;
    TRadioButton *showOnly24 = nullptr;
    AnswerPadParts pad12;
    AnswerPadParts pad24;
    TButton *askButton = nullptr;   // "出題"
    TButton *exitButton = nullptr;  // "離開"
    TCheckBox *rulerSwitch = nullptr;
    TPanel *questionArrow = nullptr;
    TPanel *scrollBanner = nullptr;
};
