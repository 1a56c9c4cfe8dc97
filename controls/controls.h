#pragma once

#include "keyfocus.h"

#include <QImage>
#include <QWidget>
#include <optional>

// Controls that paint themselves: labels, shapes and images (graphic) and
// panels (windowed). They are the program's own, not QLabel and QFrame,
// because they behave as those cannot: a label or a panel is pressed like a
// button (the tiles, the pads' reveal) without looking like one, a tile
// counts the quick second press Qt takes for a double click, a symbol
// caption shows the glyph its code selects, a panel's bevel and an outline
// keep their one-pixel lines at any scale, and a screen reader hears each as
// what it is. They take the mouse presses that land on them, so a label
// never passes a press on to the panel below it, and they raise a click only
// for a left press and release over themselves; the second press of a
// double click raises none, except on controls that count every press (the
// answer-pad tiles). Touch taps reach them as the mouse presses Qt makes of
// them.
class PaintedControl : public keyfocus::Keeper<QWidget>
{
    Q_OBJECT

public:
    bool isGraphic() const { return m_graphic; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);

    // What the caption shows: the caption itself, or for the symbol face the
    // glyphs its codes select.
    QString shownText() const;
    QFont shownFont() const;

    // What a screen reader says for the control while its caption is empty
    // (pictures, frames, empty panels and marks).
    void setDescription(const QString &description);

    // Whether a handler takes its clicks (a label that is pressed like a button).
    bool isClickable() const;

    // Whether a quick second press, which the platform counts as a double
    // click, raises a click of its own: two quick taps on "4" give "44".
    bool clicksOnEveryPress() const { return m_everyPress; }
    void setClicksOnEveryPress(bool on) { m_everyPress = on; }

    // A control pressed from the keyboard too: Tab reaches it (a click gives
    // it no focus), Space raises its click, the arrow keys move the focus to
    // the nearest such control beside, above or below it in the same parent,
    // and the focus shows as an outline in the font colour.
    void setKeyPressable(bool pressable);

signals:
    void clicked();
    // The caption changed (and with it what a screen reader says).
    void textChanged();

protected:
    PaintedControl(QWidget *parent, bool graphic);

    virtual void captionChanged() {}
    void changeEvent(QEvent *event) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Draws the caption in its font and colour within rect.
    void drawCaption(QPainter &painter, const QRect &rect, Qt::Alignment alignment);
    // The keyboard focus outline, when the control shows the focus.
    void drawFocus(QPainter &painter);

private:
    void updateAccessibleName();
    PaintedControl *neighbour(int key) const;

    bool m_graphic;
    bool m_clickArmed = false;
    bool m_everyPress = false;
    bool m_focusShown = false;

    QString m_caption;
    QString m_description;
    QColor m_fontColor = Qt::black;
};

// A text label. Auto-size by default: it takes the size of its text on one
// line (an empty caption measures as one space), its left and top edges
// staying put. No background unless given a fill colour.
class TLabel : public PaintedControl
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    std::optional<QColor> fillColor() const { return m_fill; }
    void setFillColor(std::optional<QColor> fill);

    // Re-measures an auto-size label (after a caption or font change).
    void fitToText();

protected:
    void captionChanged() override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_autoSize = true;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    std::optional<QColor> m_fill;
};

// A panel: optional raised 1-pixel bevel, caption centred. Without a fill of
// its own it shows its parent's background, never the windowed controls
// below it.
class TPanel : public PaintedControl
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);

    int bevelWidth() const { return m_bevel; }
    void setBevelWidth(int width);

    std::optional<QColor> fillColor() const { return m_fill; }
    void setFillColor(std::optional<QColor> fill);

protected:
    void captionChanged() override { update(); }
    void paintEvent(QPaintEvent *event) override;
    // Children the panel cuts off are out of the keyboard's reach too.
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_bevel = 1;
    std::optional<QColor> m_fill;
};

// A rectangle outline drawn along the inside of its bounds; no fill.
class TShape : public PaintedControl
{
    Q_OBJECT

public:
    explicit TShape(QWidget *parent = nullptr);

    void setPen(const QColor &color, int width);
    QColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
};

// The size a picture takes when shrunk or stretched to fill a box in one
// direction with its proportions kept; drawn from the box's top-left corner.
QSize fitPicture(QSize picture, QSize box);

// A picture kept as bare 32-bit pixels of the given size and format (by
// default premultiplied ARGB32), rows top to bottom, read without any image
// decoder; null if it is not that. A resource stored uncompressed is shown
// where it lies, without a copy.
QImage rawPicture(const QString &resource, QSize size,
                  QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// An image. Either shows a picture fitted to its box, or owns a drawing
// surface (canvas) made at its first use with the control's size at that
// moment and shown unscaled from the top-left corner.
class TImage : public PaintedControl
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    // A picture file (or resource) shown fitted to the box. Only the fitted
    // copy stays in memory; the file is read again if the screen's pixel
    // ratio changes.
    void setFittedPicture(const QString &file);
    // The same for a picture whose size is known, with a copy of it already
    // fitted to the box at one pixel ratio: shown as it is while it fits,
    // so that the file is read only at other ratios or sizes.
    void setFittedPicture(const QString &file, QSize pictureSize, const QImage &prefitted);
    QSize fittedSize() const;

    // The drawing surface, created on first use. Its device pixel ratio is
    // the screen's, so the picture stays sharp under high-DPI scaling.
    QImage &canvas();
    bool hasCanvas() const { return !m_canvas.isNull(); }
    // Makes a ready picture the canvas, if it has the canvas's size in device
    // pixels at the screen's pixel ratio; a null picture drops the canvas, so
    // that the next use makes a new one. Returns whether the picture is in.
    bool setCanvas(const QImage &picture);

signals:
    // A press of any mouse button, at a point of the picture.
    void pressed(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void loadFitted();

    QString m_pictureFile;
    QSize m_pictureSize;
    QImage m_fitted; // the picture at its shown size and pixel ratio
    QImage m_prefitted;
    QImage m_canvas;
};
