#pragma once

#include "align.h"
#include "windowcontrols.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The main window's controls as data: one row per control, in the order
// the window makes them (a parent before its children). Places and sizes are
// pixels of the 96 DPI layout; Qt's high-DPI scaling scales them as a whole.
namespace layout {

inline const QString WindowCaption = QStringLiteral("十二小時報時制／二十四小時報時制");
constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 900;

enum class Kind { Label, Panel, Shape, Image, Button, RadioButton, CheckBox, ScrollBar };

// Puts a made control in its place among the window's named controls.
using Bind = void (*)(WindowControls &controls, QWidget *control);

struct Font
{
    QString face{};
    int pixels = 0;
    QColor color{};
};

struct Row
{
    QString name{};
    Kind kind{};
    QString parent{};                // empty: the window
    QRect place{};                   // left, top, width, height
    QString caption{};
    std::optional<Font> font{};      // none: the parent's
    std::optional<QColor> fill{};    // labels and panels with a fill of their own
    std::optional<QColor> pen{};     // shapes: outline colour
    int penWidth = 1;
    int bevel = 1;                   // panels: raised bevel width, 0 for none
    bool autoSize = true;            // labels
    bool tile = false;               // answer-pad tiles: a quick second press clicks too
    Qt::Alignment textAlign = Qt::AlignLeft | Qt::AlignTop;
    Align align = Align::None;
    bool visible = true;
    bool enabled = true;
    bool checked = false;            // radio buttons and the check box
    int tabOrder = -1;               // windowed controls, within the parent
    QString picture{};               // images: resource of a picture fitted to the box
    QSize pictureSize{};             // its size in pixels
    QString prefitted{};             // and a copy of it fitted to the box at 96 DPI, bare pixels
    QString description{};           // read out while the control has no caption
    QString labelledBy{};            // a screen reader names the control by this label's text
    QStringList describedBy{};       // ... and describes it by these controls' texts
    Bind bind = nullptr;             // where the window's code finds it, if it uses it
};

namespace colors {
inline const QColor White{255, 255, 255};
inline const QColor WindowText{0, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Teal{0, 128, 128};
inline const QColor Green{0, 128, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor DarkBlue{0, 0, 160};
inline const QColor LightCyan{128, 255, 255};
inline const QColor LightYellow{255, 255, 128};
inline const QColor LightGreen{128, 255, 128};
} // namespace colors

// Where the window first appears: centred on the primary screen (halves
// truncated), raised to the desktop's top-left corner where it would lie
// beyond it. Its size never changes, so a small screen cuts off its right or
// lower part.
QPoint windowPlace(const QRect &primaryScreen, const QPoint &desktopTopLeft);

// The window's own default font, used by controls without a font of their own.
Font windowFont();

// The ruler's hour marks (Arial, 16 points) and its Chinese words, drawn at
// the same character height in the Ming face.
Font rulerMarks();
Font rulerWords();

const std::vector<Row> &rows();

} // namespace layout
