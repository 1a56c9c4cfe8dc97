/*
 * Paints labels, panels, outlines and images, and turns mouse and key events on them into clicks.
 * PaintedControl keeps the caption, colour, click and focus state; the derived controls add their
 * own paint events and draw captions through drawCaption. A changed caption first updates the
 * accessible name, then runs the captionChanged hook, where a label resizes itself, and only then
 * emits textChanged, so listeners find both up to date. TImage shows either a fitted picture,
 * scaled when it is first painted, or a canvas that others draw on.
 */
#include "controls.h"
#include "smallscale.h"

#include "accessibility.h"
#include "fonts.h"
#include "keyfocus.h"
#include "align.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <cstdlib>
#include <cstring>

// --- PaintedControl -------------------------------------------------------

PaintedControl::PaintedControl(QWidget *parent, bool graphic)
    : Keeper(parent)
    , m_graphic(graphic)
{
    accessibility::install();
}

void PaintedControl::setCaption(const QString &caption)
{
    // Setting the same caption again has no effect at all: no new measuring, no repaint and no
    // textChanged.
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateAccessibleName();
    captionChanged();
    update();
    emit textChanged();
}

void PaintedControl::setDescription(const QString &description)
{
    m_description = description;
    updateAccessibleName();
}

// Read from the live connections, so the answer changes as clicked is connected or disconnected;
// no separate flag has to be kept in step.
bool PaintedControl::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PaintedControl::clicked));
}

void PaintedControl::updateAccessibleName()
{
    // In the symbol face the reader gets the glyphs' names, so code 0xFC is said as "正確". Codes
    // without a known glyph add nothing, and a caption made only of those falls back to the
    // description, as an empty one does.
    QString name = fonts::isSymbolFace(font()) ? fonts::symbolNames(m_caption) : m_caption;
    if (name.isEmpty())
        name = m_description;
    // Each setting is announced to screen readers; announce changes only.
    if (name != accessibleName())
        setAccessibleName(name);
}

void PaintedControl::changeEvent(QEvent *event)
{
    // A new font can switch the symbol face on or off, which changes how the same caption reads.
    if (event->type() == QEvent::FontChange)
        updateAccessibleName();
    QWidget::changeEvent(event);
}

void PaintedControl::setFontColor(const QColor &color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    update();
}

QString PaintedControl::shownText() const
{
    return fonts::isSymbolFace(font()) ? fonts::symbolText(m_caption) : m_caption;
}

// For the symbol face the largest scale among the caption's glyphs applies to the whole text: at
// 20 pixels a caption with an arrow (1.3) is drawn at 26, a lone tick at 20.
QFont PaintedControl::shownFont() const
{
    return fonts::isSymbolFace(font()) ? fonts::symbolFont(font(), m_caption) : font();
}

void PaintedControl::drawCaption(QPainter &painter, const QRect &rect, Qt::Alignment alignment)
{
    const QFont font = shownFont();
    // Where the font's own cell differs from the one the label measures,
    // move the text so that its baseline sits where the cell puts it.
    const QFontMetrics fm(font);
    const fonts::Cell cell = fonts::cell(font, fm);
    int shift = cell.ascent - fm.ascent();
    // drawText centres the font's own height, so the difference in heights is given back here.
    // With a cell of ascent 13 and height 16 and a font of ascent 15 and height 20, top-aligned
    // text moves by 13 - 15 = -2, while centred text moves by -2 + (20 - 16) / 2 = 0.
    if (alignment & Qt::AlignVCenter)
        shift += (fm.height() - cell.height) / 2;
    painter.setFont(font);
    painter.setPen(m_fontColor);
    painter.drawText(rect.translated(0, shift), int(alignment) | Qt::TextSingleLine, shownText());
}

void PaintedControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Each press sets the flag afresh, so pressing another button while the left one is held
    // cancels the click.
    m_clickArmed = event->button() == Qt::LeftButton;
}

void PaintedControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event alone, no
    // press before it. It raises no click, except where every press counts.
    event->accept();
    m_clickArmed = m_everyPress && event->button() == Qt::LeftButton;
}

void PaintedControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = m_clickArmed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a handler that runs an event loop of its own finds no
    // click still armed here.
    m_clickArmed = false;
    if (click)
        emit clicked();
}

void PaintedControl::setKeyPressable(bool pressable)
{
    // The focus policy is itself the record of this setting: keyPressEvent and neighbour both test
    // it for TabFocus, so changing the policy elsewhere changes them too.
    setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

void PaintedControl::keyPressEvent(QKeyEvent *event)
{
    if (!(focusPolicy() & Qt::TabFocus)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        event->accept();
        // Repeats of a held Space are accepted but raise nothing, so holding the key gives one
        // click.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        // With no neighbour that way the key is still used up and the focus stays, without
        // wrapping round. The Tab reason makes focusInEvent show the outline on the control
        // reached.
        if (PaintedControl *next = neighbour(event->key()))
            next->setFocus(Qt::TabFocusReason);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The nearest key-pressable sibling in the arrow's direction: along the row
// for Left and Right; for Up and Down the nearest one, by its middle, in the
// next row that way.
PaintedControl *PaintedControl::neighbour(int key) const
{
    if (!parentWidget())
        return nullptr;
    const QRect here = geometry();
    const int x = here.center().x(), y = here.center().y();
    PaintedControl *best = nullptr;
    // Up and Down compare tops first and horizontal distance only between equal tops, so a control
    // one pixel nearer in height wins however far aside it lies. From a middle at x = 119, of two
    // controls in the same row with middles at 79 and 139, the second wins (20 against 40). The
    // comparison is strict: on a tie the earlier child stays.
    auto better = [&](const QRect &a, const QRect &b) { // is a nearer than b?
        switch (key) {
        case Qt::Key_Left: return a.x() > b.x();
        case Qt::Key_Right: return a.x() < b.x();
        case Qt::Key_Up:
            return a.y() > b.y() || (a.y() == b.y() && std::abs(a.center().x() - x) < std::abs(b.center().x() - x));
        default:
            return a.y() < b.y() || (a.y() == b.y() && std::abs(a.center().x() - x) < std::abs(b.center().x() - x));
        }
    };
    for (QObject *o : parentWidget()->children()) {
        auto *other = qobject_cast<PaintedControl *>(o);
        if (!other || other == this || other->isHidden() || !(other->focusPolicy() & Qt::TabFocus))
            continue;
        const QRect r = other->geometry();
        // In the same row means that the other control's height spans this one's middle, so tops
        // need not match: with a middle at y = 19, a control from 10 to 29 counts. Up and Down
        // instead ask for a control wholly above or below, so one that overlaps in height is not a
        // candidate.
        const bool sameRow = r.top() <= y && y <= r.bottom();
        bool ahead = false;
        switch (key) {
        case Qt::Key_Left: ahead = sameRow && r.center().x() < x; break;
        case Qt::Key_Right: ahead = sameRow && r.center().x() > x; break;
        case Qt::Key_Up: ahead = r.bottom() < here.top(); break;
        default: ahead = r.top() > here.bottom(); break;
        }
        if (ahead && (!best || better(r, best->geometry())))
            best = other;
    }
    return best;
}

void PaintedControl::focusInEvent(QFocusEvent *event)
{
    // Focus that returns for another reason, such as the window becoming active again, shows the
    // outline too.
    m_focusShown = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void PaintedControl::focusOutEvent(QFocusEvent *event)
{
    m_focusShown = false;
    update();
    QWidget::focusOutEvent(event);
}

void PaintedControl::drawFocus(QPainter &painter)
{
    if (!m_focusShown || !hasFocus())
        return;
    const int w = width(), h = height(), p = 2;
    painter.fillRect(0, 0, w, p, m_fontColor);
    painter.fillRect(0, h - p, w, p, m_fontColor);
    painter.fillRect(0, 0, p, h, m_fontColor);
    painter.fillRect(w - p, 0, p, h, m_fontColor);
}

// --- TLabel ---------------------------------------------------------------

TLabel::TLabel(QWidget *parent)
    : PaintedControl(parent, true)
{
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void TLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TLabel::setFillColor(std::optional<QColor> fill)
{
    m_fill = fill;
    update();
}

// An aligned label sets only the dimension its alignment leaves free, its width at Left or Right
// and its height at Top or Bottom, and then has the parent's children laid out again around it. An
// unaligned one takes both dimensions; any other alignment leaves the size alone. With auto-size
// off the last size stays.
void TLabel::fitToText()
{
    if (!m_autoSize)
        return;
    const QFont font = shownFont();
    const QString text = shownText();
    const QFontMetrics fm(font);
    const QSize textSize(fm.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text),
                         fonts::cell(font, fm).height);
    const Align align = alignOf(this);
    if (align == Align::Left || align == Align::Right) {
        resize(textSize.width(), height());
        if (parentWidget())
            alignChildren(parentWidget());
    } else if (align == Align::Top || align == Align::Bottom) {
        resize(width(), textSize.height());
        if (parentWidget())
            alignChildren(parentWidget());
    } else if (align == Align::None) {
        resize(textSize);
    }
}

void TLabel::captionChanged()
{
    fitToText();
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    PaintedControl::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    smallscale::fit(painter);
    if (m_fill)
        painter.fillRect(rect(), *m_fill);
    drawCaption(painter, rect(), m_alignment);
    // Drawn last, so that neither the fill nor the caption covers the outline.
    drawFocus(painter);
}

// --- TPanel ---------------------------------------------------------------

TPanel::TPanel(QWidget *parent)
    : PaintedControl(parent, false)
{
}

void TPanel::setBevelWidth(int width)
{
    m_bevel = width;
    alignChildren(this);
    update();
}

void TPanel::setFillColor(std::optional<QColor> fill)
{
    m_fill = fill;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    smallscale::fit(painter);
    QColor fill = m_fill ? *m_fill : Qt::white;
    // A fill of its own comes first, then the window colour of the parent's palette; white is left
    // for a panel that has neither.
    if (!m_fill && parentWidget())
        fill = parentWidget()->palette().color(QPalette::Window);
    painter.fillRect(rect(), fill);

    if (!caption().isEmpty()) {
        drawCaption(painter, rect(), Qt::AlignCenter);
    }

    if (m_bevel > 0) {
        const QColor highlight(255, 255, 255);
        const QColor shadow(160, 160, 160);
        const int w = width(), h = height(), b = m_bevel;
        painter.fillRect(0, 0, w, b, highlight);
        painter.fillRect(0, 0, b, h, highlight);
        // The shadow goes on after the highlight and so takes the two corners they share, bottom
        // left and top right.
        painter.fillRect(0, h - b, w, b, shadow);
        painter.fillRect(w - b, 0, b, h, shadow);
    }
}

void TPanel::resizeEvent(QResizeEvent *event)
{
    PaintedControl::resizeEvent(event);
    // The children get their new places first, because what is in view is judged from where they
    // lie.
    alignChildren(this);
    keyfocus::reachOnlyInView(this);
}

// --- TShape ---------------------------------------------------------------

TShape::TShape(QWidget *parent)
    : PaintedControl(parent, true)
{
}

void TShape::setPen(const QColor &color, int width)
{
    m_penColor = color;
    m_penWidth = width;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    smallscale::fit(painter);
    const qreal w = width(), h = height(), p = smallscale::atLeastOnePixel(painter, m_penWidth);
    // Filled strips stay inside the bounds; a drawn pen is centred on its path, and its outer half
    // would be cut off.
    painter.fillRect(QRectF(0, 0, w, p), m_penColor);
    painter.fillRect(QRectF(0, h - p, w, p), m_penColor);
    painter.fillRect(QRectF(0, 0, p, h), m_penColor);
    painter.fillRect(QRectF(w - p, 0, p, h), m_penColor);
}

// --- TImage ---------------------------------------------------------------

QSize fitPicture(QSize picture, QSize box)
{
    // Also keeps a zero height out of the division below.
    if (picture.isEmpty())
        return {};
    const double ratio = double(picture.width()) / double(picture.height());
    const int W = box.width(), H = box.height();
    int width, height;
    if (picture.width() > picture.height()) {
        width = W;
        height = int(W / ratio);
        // The longer side is tried first and the other direction is the fallback. A 400x200
        // picture (ratio 2) in a 100x40 box starts as 100x50, which is too high, and ends as
        // 80x40. Square pictures take the branch below, and fractions are cut off, not rounded.
        if (height > H) {
            height = H;
            width = int(H * ratio);
        }
    } else {
        height = H;
        width = int(H * ratio);
        if (width > W) {
            width = W;
            height = int(W / ratio);
        }
    }
    return {width, height};
}

TImage::TImage(QWidget *parent)
    : PaintedControl(parent, true)
{
}

QImage rawPicture(const QString &resource, QSize size, QImage::Format format)
{
    const QResource raw(resource);
    // Four bytes to a pixel, so 100x50 must be exactly 20000 bytes. The cast comes first so that
    // the product is worked out in the wide type.
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (size.isEmpty() || !raw.isValid())
        return {};
    // QImage needs 32-bit aligned data to use a buffer in place. It does not own that buffer, so
    // the resource has to stay registered while the image or a shared copy of it is in use.
    // Compressed or unaligned data takes the copying path below.
    if (raw.compressionAlgorithm() == QResource::NoCompression && raw.size() == bytes
        && reinterpret_cast<quintptr>(raw.data()) % 4 == 0) {
        // The program's own read-only data: pages are read in as they are drawn.
        return QImage(raw.data(), size.width(), size.height(), size.width() * 4, format);
    }
    const QByteArray pixels = raw.uncompressedData();
    if (pixels.size() != bytes)
        return {};
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(picture.scanLine(y), pixels.constData() + qsizetype(y) * size.width() * 4,
                    size_t(size.width()) * 4);
    return picture;
}

void TImage::setFittedPicture(const QString &file)
{
    setFittedPicture(file, QImageReader(file).size(), QImage());
}

void TImage::setFittedPicture(const QString &file, QSize pictureSize, const QImage &prefitted)
{
    m_pictureFile = file;
    m_pictureSize = pictureSize;
    m_prefitted = prefitted;
    // loadFitted compares only size and pixel ratio, never the file, so without this a new picture
    // of the same fitted size would leave the old one showing.
    m_fitted = QImage();
    update();
}

QSize TImage::fittedSize() const
{
    return fitPicture(m_pictureSize, size());
}

void TImage::loadFitted()
{
    const qreal dpr = devicePixelRatioF();
    // The copy is made in device pixels: a fitted size of 80x40 at ratio 1.5 is read as 120x60,
    // and setting the ratio on it below makes it draw at 80x40 again.
    const QSize pixels = (QSizeF(fittedSize()) * dpr).toSize();
    if (!m_fitted.isNull() && m_fitted.size() == pixels && m_fitted.devicePixelRatio() == dpr)
        return;
    if (m_prefitted.size() == pixels && dpr == 1) {
        m_fitted = m_prefitted;
        return;
    }
    QImageReader reader(m_pictureFile);
    reader.setScaledSize(pixels);
    m_fitted = reader.read();
    m_fitted.setDevicePixelRatio(dpr);
}

// The size is taken once; a later resize does not remake the surface. Neither this nor setCanvas
// asks for a repaint, so whoever changes the picture calls update().
QImage &TImage::canvas()
{
    if (m_canvas.isNull()) {
        const qreal dpr = devicePixelRatioF();
        m_canvas = QImage(size() * dpr, QImage::Format_RGB32);
        m_canvas.setDevicePixelRatio(dpr);
        m_canvas.fill(Qt::white);
        // The canvas covers the control: nothing below it needs painting.
        // Drawn smaller than its layout, the control's last device column
        // can fall partly outside the canvas: then what lies below paints it.
        setAttribute(Qt::WA_OpaquePaintEvent, dpr >= 1);
    }
    return m_canvas;
}

bool TImage::setCanvas(const QImage &picture)
{
    if (picture.isNull()) {
        m_canvas = QImage();
        return true;
    }
    const qreal dpr = devicePixelRatioF();
    // The same product sizes the surface in canvas(), so both round alike. A 200x100 control at
    // ratio 2 takes only a 400x200 picture that is itself marked with ratio 2.
    if (picture.size() != size() * dpr || picture.devicePixelRatio() != dpr)
        return false;
    m_canvas = picture;
    setAttribute(Qt::WA_OpaquePaintEvent, dpr >= 1);
    return true;
}

void TImage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    smallscale::fit(painter);
    if (!m_pictureFile.isEmpty()) {
        loadFitted(); // scaled once, not on every paint
        painter.drawImage(QPoint(0, 0), m_fitted);
    } else if (!m_canvas.isNull()) {
        // Copies just the exposed part. The target is in layout units but the source in the
        // canvas's device pixels: at ratio 2, an exposed 30x40 at (10, 20) is read from 60x80 at
        // (20, 40).
        painter.drawImage(event->rect().topLeft(), m_canvas,
                          QRectF(QPointF(event->rect().topLeft()) * m_canvas.devicePixelRatio(),
                                 QSizeF(event->rect().size()) * m_canvas.devicePixelRatio()));
    }
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    // The base class arms the click first, so handlers of pressed run with the click state already
    // set.
    PaintedControl::mousePressEvent(event);
    emit pressed(event->position().toPoint());
}

// The second press of a double click is a button going down too; it raises
// no click, but it is a press like any other.
void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    PaintedControl::mouseDoubleClickEvent(event);
    emit pressed(event->position().toPoint());
}
