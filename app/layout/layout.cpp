/*
 * Holds the window's form as data: a table with one row for each control, giving its kind, parent,
 * place, text, font and the slot it fills in WindowControls. makeRows writes the table, with the
 * answer tiles taken from a shared list that serves both pads, and rows() builds it on first use
 * and keeps it. Nothing here creates a widget; each row carries a bind function that is called
 * later with the finished control. The order of rows matters, for parents must precede children
 * and later siblings lie above earlier ones. The window's first position and its base and ruler
 * fonts come from here too.
 */
#include "layout.h"

#include "buttons.h"
#include "controls.h"
#include "fonts.h"

#include <algorithm>

namespace layout {

using namespace colors;

QPoint windowPlace(const QRect &primaryScreen, const QPoint &desktopTopLeft)
{
    // On a 1366 by 768 screen at the origin, left is 43 and top is -66, which is then raised to 0.
    // With another screen above, the desktop's top is negative and -66 may stand.
    const int left = primaryScreen.left() + (primaryScreen.width() - WindowWidth) / 2;
    const int top = primaryScreen.top() + (primaryScreen.height() - WindowHeight) / 2;
    return {std::max(left, desktopTopLeft.x()), std::max(top, desktopTopLeft.y())};
}

// The font set on the window itself, before any control is made; rows with a font of their own
// replace it.
Font windowFont()
{
    return {fonts::Tahoma, 11, WindowText};
}

Font rulerMarks()
{
    // The size is given in points and converted, while the other fonts in this file are given in
    // pixels.
    return {fonts::Arial, fonts::pointsToPixels(16), WindowText};
}

Font rulerWords()
{
    return {fonts::Ming, fonts::pointsToPixels(16), WindowText};
}

namespace {

// Centred across but held to the top edge, so a text in a taller label doesn't move down.
const Qt::Alignment CentreTop = Qt::AlignHCenter | Qt::AlignTop;

// A row's bind into one of the window's named controls, or a part of a pad.
template<auto member>
void into(WindowControls &controls, QWidget *control)
{
    // The slot's own pointer type decides the cast, so a row of the wrong kind gives null. The
    // assertion catches that in debug builds; in a release build the slot stays null.
    auto &place = controls.*member;
    place = qobject_cast<std::remove_reference_t<decltype(place)>>(control);
    Q_ASSERT(place);
}

template<auto pad, auto part>
void intoPad(WindowControls &controls, QWidget *control)
{
    // Two steps, first the pad within the controls and then the part within the pad, so that one
    // template serves both pads.
    auto &place = (controls.*pad).*part;
    place = qobject_cast<std::remove_reference_t<decltype(place)>>(control);
    Q_ASSERT(place);
}

// Appends instead of filling a named slot, so the list has the order in which the tiles' rows
// stand in the table. DEL is bound by intoPad and is not in this list.
template<auto pad>
void intoTiles(WindowControls &controls, QWidget *control)
{
    (controls.*pad).tiles.append(qobject_cast<TLabel *>(control));
}

// Font shorthand for the many rows that differ only in size and colour.
Font kai(int pixels, const QColor &color)
{
    return {fonts::Kai, pixels, color};
}

// One tile of an answer pad: an opaque light-green label in Tahoma 32, blue,
// that counts every press, however quickly it follows the last one.
Row tile(const QString &name, const QString &pane, const QString &caption,
         int left, int top, int width, bool autoSize, Bind bind)
{
    // The height is 39 for every tile; only the place, the width and the auto-sizing vary.
    return Row{.name = name, .kind = Kind::Label, .parent = pane,
               .place = {left, top, width, 39}, .caption = caption,
               .font = Font{fonts::Tahoma, 32, Blue}, .fill = LightGreen,
               .autoSize = autoSize, .tile = true, .textAlign = CentreTop, .bind = bind};
}

// One tile as it appears in both pads: each pad has its own object name and place for it, while
// the caption, the width and the auto-sizing are shared.
struct TileSpec
{
    QString caption;
    QString name12;
    int left12, top12;
    QString name24;
    int left24, top24;
    int width;
    bool autoSize;
};

const std::vector<TileSpec> &tileSpecs()
{
    // Each 24-hour place is the 12-hour one moved by (8, 8), except DEL, which moves by (1, 8).
    // For an auto-sized tile the width is only the one it starts with; the colon and the digits
    // keep theirs.
    static const std::vector<TileSpec> specs = {
        {QStringLiteral("上午"), "Opt12", 20, 272, "Opt24", 28, 280, 64, true},
        {QStringLiteral("下午"), "Label9", 100, 272, "Label27", 108, 280, 64, true},
        {QStringLiteral("時"), "Label20", 180, 272, "Label28", 188, 280, 32, true},
        {QStringLiteral("分"), "Label21", 228, 272, "Label29", 236, 280, 32, true},
        {QStringLiteral("DEL"), "Label26", 328, 272, "Label43", 329, 280, 56, true},
        {QStringLiteral("a.m."), "Label10", 20, 319, "Label32", 28, 327, 64, true},
        {QStringLiteral("p.m."), "Label11", 100, 319, "Label31", 108, 327, 65, true},
        {QStringLiteral(":"), "Label22", 180, 319, "Label30", 188, 327, 32, false},
        {QStringLiteral("0"), "Label7", 20, 364, "Label33", 28, 372, 25, false},
        {QStringLiteral("1"), "Label8", 56, 364, "Label34", 64, 372, 25, false},
        {QStringLiteral("2"), "Label12", 93, 364, "Label35", 101, 372, 25, false},
        {QStringLiteral("3"), "Label13", 130, 364, "Label36", 138, 372, 25, false},
        {QStringLiteral("4"), "Label14", 167, 364, "Label37", 175, 372, 25, false},
        {QStringLiteral("5"), "Label15", 204, 364, "Label38", 212, 372, 25, false},
        {QStringLiteral("6"), "Label16", 241, 364, "Label39", 249, 372, 25, false},
        {QStringLiteral("7"), "Label17", 278, 364, "Label40", 286, 372, 25, false},
        {QStringLiteral("8"), "Label18", 315, 364, "Label41", 323, 372, 25, false},
        {QStringLiteral("9"), "Label19", 352, 364, "Label42", 360, 372, 25, false},
    };
    return specs;
}

// Finds a tile by object name, and the column that matches decides the pad: "Label26" gives the
// DEL of pane12 and "Label43" that of pane24. Each name must therefore occur once across both
// columns.
Row padTile(const QString &name)
{
    for (const TileSpec &t : tileSpecs()) {
        // The caption is what tells DEL from the other tiles, so changing that text in the list
        // means changing it here too.
        const bool del = t.caption == QLatin1String("DEL");
        if (t.name12 == name)
            return tile(name, "pane12", t.caption, t.left12, t.top12, t.width, t.autoSize,
                        del ? intoPad<&WindowControls::pad12, &AnswerPadParts::del>
                            : intoTiles<&WindowControls::pad12>);
        if (t.name24 == name)
            return tile(name, "pane24", t.caption, t.left24, t.top24, t.width, t.autoSize,
                        del ? intoPad<&WindowControls::pad24, &AnswerPadParts::del>
                            : intoTiles<&WindowControls::pad24>);
    }
    // Reaching this is undefined behaviour, not an error report, so every name passed in must be
    // in the list.
    Q_UNREACHABLE();
}

// Writes the rows in the order in which the controls are made. Moving a row can change what covers
// what, the order of a pad's tile list, or whether a parent exists when its child needs it.
std::vector<Row> makeRows()
{
    std::vector<Row> r;

    // --- Children of the window, with their own children after them ---
    r.push_back({.name = "Image1", .kind = Kind::Image, .place = {0, 756, 160, 144},
                 .picture = ":/timeruler/picture.png", .pictureSize = {580, 689},
                 .prefitted = ":/timeruler/picture-121x144.argb32",
                 .description = QStringLiteral("時鐘圖畫"),
                 .bind = into<&WindowControls::clockPicture>});
    r.push_back({.name = "borderBox", .kind = Kind::Shape, .place = {1040, 136, 65, 65},
                 .pen = Lime, .penWidth = 2,
                 .bind = into<&WindowControls::rulerFrame>});
    r.push_back({.name = "txt24", .kind = Kind::Label, .place = {881, 361, 313, 96},
                 .caption = "txt24", .font = Font{fonts::Arial, 85, Navy},
                 .autoSize = false, .textAlign = CentreTop,
                 .bind = into<&WindowControls::text24>});
    // Has no bind, so WindowControls has no pointer to it; the same goes for the other fixed texts
    // and lines.
    r.push_back({.name = "Label1", .kind = Kind::Label, .place = {881, 286, 313, 48},
                 .caption = QStringLiteral("24小時報時制"), .font = kai(48, Teal),
                 .autoSize = false, .textAlign = CentreTop});
    r.push_back({.name = "Label2", .kind = Kind::Label, .place = {58, 286, 357, 48},
                 .caption = QStringLiteral("12小時報時制"), .font = kai(48, Teal),
                 .autoSize = false, .textAlign = CentreTop});
    r.push_back({.name = "txt12", .kind = Kind::Label, .place = {42, 361, 389, 96},
                 .caption = "txt12", .font = Font{fonts::Arial, 85, Navy},
                 .autoSize = false, .textAlign = CentreTop,
                 .bind = into<&WindowControls::text12>});
    r.push_back({.name = "Label3", .kind = Kind::Label, .place = {681, 136, 144, 24},
                 .caption = QStringLiteral("24小時報時制"), .font = kai(24, Teal)});
    r.push_back({.name = "Label4", .kind = Kind::Label, .place = {488, 135, 144, 24},
                 .caption = QStringLiteral("12小時報時制"), .font = kai(24, Teal)});
    // This and the next two are the one-pixel edges of the window. Below the 33 pixels of Panel2
    // they run 866 down to y 899, where the bottom line fills the last of the 900 rows.
    r.push_back({.name = "Shape1", .kind = Kind::Shape, .place = {1279, 33, 1, 866},
                 .pen = DarkBlue, .align = Align::Right});
    r.push_back({.name = "Shape2", .kind = Kind::Shape, .place = {0, 33, 1, 866},
                 .pen = DarkBlue, .align = Align::Left});
    r.push_back({.name = "Shape3", .kind = Kind::Shape, .place = {0, 899, 1280, 1},
                 .pen = DarkBlue, .align = Align::Bottom});
    // Starts around cbChin, the language button that is checked at first: 62 to 219 across
    // encloses 82 to 195, and 222 to 268 down encloses 224 to 265.
    r.push_back({.name = "boxLanguage", .kind = Kind::Shape, .place = {62, 222, 157, 46},
                 .pen = Blue, .penWidth = 2,
                 .bind = into<&WindowControls::languageFrame>});
    // Stands 6 pixels below txt12, which ends at 361 + 96 = 457.
    r.push_back({.name = "txt12hint", .kind = Kind::Label, .place = {42, 463, 96, 24},
                 .caption = QStringLiteral("正確答案"), .font = kai(24, Navy),
                 .textAlign = CentreTop,
                 .description = QStringLiteral("正確答案"),
                 .bind = into<&WindowControls::hint12>});
    r.push_back({.name = "txt24hint", .kind = Kind::Label, .place = {877, 463, 96, 24},
                 .caption = QStringLiteral("正確答案"), .font = kai(24, Navy),
                 .textAlign = CentreTop,
                 .description = QStringLiteral("正確答案"),
                 .bind = into<&WindowControls::hint24>});
    r.push_back({.name = "Label44", .kind = Kind::Label, .place = {980, 39, 292, 36},
                 .caption = "TEACHER VERSION", .font = Font{fonts::TimesNewRoman, 32, Aqua}});
    r.push_back({.name = "Label5", .kind = Kind::Label, .place = {114, 868, 240, 24},
                 .caption = QStringLiteral("製作：Orvelin 教室"), .font = kai(24, Teal)});
    // Large enough to cover the ruler: it spans 466 to 841 across and 120 to 850 down, around
    // paneTimeLine's 488 to 825 and 162 to 841. Its row comes before that panel's, so it lies
    // beneath it unless it is raised.
    r.push_back({.name = "paneTimeRuler", .kind = Kind::Panel, .place = {466, 120, 375, 730},
                 .caption = "??", .font = Font{fonts::Tahoma, 133, Red}, .fill = White,
                 .bevel = 0, .tabOrder = 10,
                 .description = QStringLiteral("時間尺已隱藏"),
                 .bind = into<&WindowControls::rulerCover>});
    // Tab order 0 puts the scroll bar inside this panel first in the window's chain, ahead of
    // btnStart; the panel itself takes no focus.
    r.push_back({.name = "paneTimeLine", .kind = Kind::Panel, .place = {488, 162, 337, 679},
                 .tabOrder = 0,
                 .description = QStringLiteral("時間尺"),
                 .bind = into<&WindowControls::rulerPanel>});
    // Names no picture, so it is created empty. The two time texts serve as its description for a
    // screen reader.
    r.push_back({.name = "imgTimeLine", .kind = Kind::Image, .parent = "paneTimeLine",
                 .place = {0, 0, 291, 561},
                 .description = QStringLiteral("時間尺"),
                 .describedBy = {"txt12", "txt24"},
                 .bind = into<&WindowControls::rulerPicture>});
    // Follows the picture in the table so that the frame is drawn above it.
    r.push_back({.name = "timIndex", .kind = Kind::Shape, .parent = "paneTimeLine",
                 .place = {16, 152, 233, 65}, .pen = Blue, .penWidth = 2,
                 .bind = into<&WindowControls::pointerBox>});
    // Leaves 319 pixels to its left for the ruler, the width of dayruler's CanvasSize. With its
    // own 17 it ends at 336, one pixel short of the panel's 337.
    r.push_back({.name = "timPointer", .kind = Kind::ScrollBar, .parent = "paneTimeLine",
                 .place = {319, 1, 17, 677}, .align = Align::Right, .tabOrder = 0,
                 .description = QStringLiteral("捲動時間尺"),
                 .bind = into<&WindowControls::rulerScrollBar>});
    r.push_back({.name = "btnStart", .kind = Kind::Button, .place = {1144, 738, 75, 25},
                 .caption = "btnStart", .tabOrder = 1,
                 .bind = into<&WindowControls::startButton>});
    // One button starts checked under each parent: this one of the two in the window, and
    // cbShow12and24 of the three in paneSelect.
    r.push_back({.name = "cbChin", .kind = Kind::RadioButton, .place = {82, 224, 113, 41},
                 .caption = QStringLiteral("中文顯示"), .font = kai(24, Green), .checked = true,
                 .tabOrder = 2,
                 .bind = into<&WindowControls::chinese>});
    r.push_back({.name = "cbEng", .kind = Kind::RadioButton, .place = {266, 224, 113, 41},
                 .caption = QStringLiteral("英文顯示"), .font = kai(24, Green),
                 .tabOrder = 3,
                 .bind = into<&WindowControls::english>});
    r.push_back({.name = "paneSelect", .kind = Kind::Panel, .place = {15, 39, 621, 41},
                 .bevel = 0, .tabOrder = 4,
                 .description = QStringLiteral("顯示方式")});
    // Fills the panel as its border and comes first among the panel's children, so that it lies
    // under the radio buttons.
    r.push_back({.name = "Shape4", .kind = Kind::Shape, .parent = "paneSelect",
                 .place = {0, 0, 621, 41}, .pen = LightCyan, .penWidth = 2,
                 .align = Align::Client});
    r.push_back({.name = "cbShow12and24", .kind = Kind::RadioButton, .parent = "paneSelect",
                 .place = {9, 8, 137, 25}, .caption = QStringLiteral("同時顯示"),
                 .font = kai(24, WindowText), .checked = true, .tabOrder = 0,
                 .bind = into<&WindowControls::showBoth>});
    r.push_back({.name = "cbOnlyShow12", .kind = Kind::RadioButton, .parent = "paneSelect",
                 .place = {159, 8, 202, 25}, .caption = QStringLiteral("只顯示12小時制"),
                 .font = kai(24, WindowText), .tabOrder = 1,
                 .bind = into<&WindowControls::showOnly12>});
    r.push_back({.name = "cbOnlyShow24", .kind = Kind::RadioButton, .parent = "paneSelect",
                 .place = {386, 8, 202, 25}, .caption = QStringLiteral("只顯示24小時制"),
                 .font = kai(24, WindowText), .tabOrder = 2,
                 .bind = into<&WindowControls::showOnly24>});

    // The 12-hour answer panel and its pad.
    r.push_back({.name = "pane12", .kind = Kind::Panel, .place = {40, 493, 397, 410},
                 .font = Font{fonts::Tahoma, 133, Red}, .fill = LightYellow, .tabOrder = 5,
                 .description = QStringLiteral("12小時制答案板"), .labelledBy = "Label24",
                 .bind = intoPad<&WindowControls::pad12, &AnswerPadParts::panel>});
    // Ends at y 170, above the buttons at 186. The mark and the prompt overlap this label, so
    // their rows must come later to stay visible over it.
    r.push_back({.name = "ans12", .kind = Kind::Label, .parent = "pane12",
                 .place = {16, 10, 369, 160}, .caption = "?", .font = Font{fonts::Tahoma, 48, Red},
                 .autoSize = false, .textAlign = Qt::AlignCenter,
                 .bind = intoPad<&WindowControls::pad12, &AnswerPadParts::answer>});
    // This order becomes the order of pad12's tile list, and it is not that of pad24: here a.m.
    // and p.m. follow the first two tiles, there the hour and minute tiles do. An index into one
    // list must not be used in the other.
    for (const char *name : {"Opt12", "Label9", "Label10", "Label11", "Label7", "Label8",
                             "Label12", "Label13", "Label14", "Label15", "Label16", "Label17",
                             "Label18", "Label19", "Label20", "Label21", "Label22"})
        r.push_back(padTile(name));
    r.push_back({.name = "txt12result", .kind = Kind::Label, .parent = "pane12",
                 .place = {336, 112, 24, 53}, .caption = QStringLiteral("分"),
                 .font = Font{fonts::Symbol, 48, Blue},
                 .description = QStringLiteral("答案結果"),
                 .bind = intoPad<&WindowControls::pad12, &AnswerPadParts::mark>});
    r.push_back({.name = "Label24", .kind = Kind::Label, .parent = "pane12",
                 .place = {5, 2, 120, 24}, .caption = QStringLiteral("請輸入答案"),
                 .font = Font{fonts::Ming, 24, Blue},
                 .bind = intoPad<&WindowControls::pad12, &AnswerPadParts::prompt>});
    // Goes into pad12's own slot for DEL, so its position among these rows doesn't affect the tile
    // list.
    r.push_back(padTile("Label26"));
    // Tab order counts within the parent: 0 and 1 here are reached at pane12's own turn, 5, after
    // the buttons of paneSelect.
    r.push_back({.name = "btn12Okay", .kind = Kind::Button, .parent = "pane12",
                 .place = {130, 186, 117, 39}, .caption = QStringLiteral("提交答案"),
                 .font = kai(24, WindowText), .tabOrder = 0,
                 .bind = intoPad<&WindowControls::pad12, &AnswerPadParts::submit>});
    r.push_back({.name = "Button4", .kind = Kind::Button, .parent = "pane12",
                 .place = {266, 186, 117, 39}, .caption = QStringLiteral("取消"),
                 .font = kai(24, WindowText), .tabOrder = 1,
                 .bind = intoPad<&WindowControls::pad12, &AnswerPadParts::cancel>});

    // The 24-hour answer panel and its pad.
    r.push_back({.name = "pane24", .kind = Kind::Panel, .place = {852, 340, 397, 410},
                 .font = Font{fonts::Tahoma, 133, Red}, .fill = LightYellow, .tabOrder = 6,
                 .description = QStringLiteral("24小時制答案板"), .labelledBy = "Label25",
                 .bind = intoPad<&WindowControls::pad24, &AnswerPadParts::panel>});
    // Moved by (5, 8) from its place in pane12, unlike the prompt, the mark and the two buttons,
    // which move by (8, 8).
    r.push_back({.name = "ans24", .kind = Kind::Label, .parent = "pane24",
                 .place = {21, 18, 369, 160}, .caption = "?", .font = Font{fonts::Tahoma, 48, Red},
                 .autoSize = false, .textAlign = Qt::AlignCenter,
                 .bind = intoPad<&WindowControls::pad24, &AnswerPadParts::answer>});
    r.push_back({.name = "Label25", .kind = Kind::Label, .parent = "pane24",
                 .place = {13, 10, 120, 24}, .caption = QStringLiteral("請輸入答案"),
                 .font = Font{fonts::Ming, 24, Blue},
                 .bind = intoPad<&WindowControls::pad24, &AnswerPadParts::prompt>});
    r.push_back({.name = "txt24result", .kind = Kind::Label, .parent = "pane24",
                 .place = {344, 120, 24, 53}, .caption = QStringLiteral("分"),
                 .font = Font{fonts::Symbol, 48, Blue},
                 .description = QStringLiteral("答案結果"),
                 .bind = intoPad<&WindowControls::pad24, &AnswerPadParts::mark>});
    // Includes DEL, Label43, which padTile sends to pad24's own slot; the other 17 go into the
    // tile list in this order, with p.m. before a.m.
    for (const char *name : {"Opt24", "Label27", "Label28", "Label29", "Label30", "Label31",
                             "Label32", "Label33", "Label34", "Label35", "Label36", "Label37",
                             "Label38", "Label39", "Label40", "Label41", "Label42", "Label43"})
        r.push_back(padTile(name));
    r.push_back({.name = "btn24okay", .kind = Kind::Button, .parent = "pane24",
                 .place = {138, 194, 117, 39}, .caption = QStringLiteral("提交答案"),
                 .font = kai(24, WindowText), .tabOrder = 0,
                 .bind = intoPad<&WindowControls::pad24, &AnswerPadParts::submit>});
    r.push_back({.name = "Button3", .kind = Kind::Button, .parent = "pane24",
                 .place = {274, 194, 117, 39}, .caption = QStringLiteral("取消"),
                 .font = kai(24, WindowText), .tabOrder = 1,
                 .bind = intoPad<&WindowControls::pad24, &AnswerPadParts::cancel>});

    // Hidden at first but still given its turn in the Tab chain; Qt passes over hidden widgets, so
    // it is reached once shown.
    r.push_back({.name = "btnNext", .kind = Kind::Button, .place = {877, 809, 212, 64},
                 .caption = QStringLiteral("出題"), .font = kai(32, WindowText),
                 .visible = false, .tabOrder = 7,
                 .bind = into<&WindowControls::askButton>});
    r.push_back({.name = "Button2", .kind = Kind::Button, .place = {1112, 809, 141, 64},
                 .caption = QStringLiteral("離開"), .font = kai(32, WindowText),
                 .tabOrder = 8,
                 .bind = into<&WindowControls::exitButton>});
    // The title strip, as high as the y at which the side lines start; a change of its height must
    // be made there too.
    r.push_back({.name = "Panel2", .kind = Kind::Panel, .place = {0, 0, 1280, 33},
                 .fill = DarkBlue, .bevel = 0, .align = Align::Top, .tabOrder = 9,
                 .description = QStringLiteral("標題列")});
    // Fills the strip's left part from top to bottom and centres its text vertically. The
    // ideographic spaces in the caption are part of the text and give the indent.
    r.push_back({.name = "Label6", .kind = Kind::Label, .parent = "Panel2",
                 .place = {0, 0, 636, 33},
                 .caption = QStringLiteral("\u3000Orvelin\u3000認識十二小時報時制  /  二十四小時報時制"),
                 .font = kai(24, Yellow), .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                 .align = Align::Left});
    // Starts ticked, so the ruler should be on view at the start; build() sets the tick with
    // signals blocked and no handler learns of it.
    r.push_back({.name = "cbTimRuler", .kind = Kind::CheckBox, .place = {576, 856, 153, 25},
                 .caption = QStringLiteral("顯示時間尺"), .font = kai(24, WindowText),
                 .checked = true, .tabOrder = 11,
                 .bind = into<&WindowControls::rulerSwitch>});
    // The caption is one character from Unicode's private use area, so its shape depends wholly on
    // the Symbol font; another font need not have it.
    r.push_back({.name = "txtArrow", .kind = Kind::Panel, .place = {488, 363, 322, 168},
                 .caption = QString(QChar(0xF0F0)), .font = Font{fonts::Symbol, 128, Fuchsia},
                 .bevel = 0, .tabOrder = 12,
                 .description = QStringLiteral("箭頭"),
                 .bind = into<&WindowControls::questionArrow>});
    // The last row, so the banner is stacked above the ruler's panel, which it crosses from x 338
    // to 941.
    r.push_back({.name = "paneScroll", .kind = Kind::Panel, .place = {338, 581, 603, 41},
                 .caption = QStringLiteral("請捲動時間尺以熟識12小時制與24小時制間的關係"),
                 .font = kai(24, Blue), .fill = Yellow, .tabOrder = 13,
                 .bind = into<&WindowControls::scrollBanner>});
    return r;
}

} // namespace

const std::vector<Row> &rows()
{
    // Built once, on the first call. Later calls return the same table, which build() walks twice:
    // to make the controls and to relate their texts.
    static const std::vector<Row> table = makeRows();
    return table;
}

} // namespace layout
