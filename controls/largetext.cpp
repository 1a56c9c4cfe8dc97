/*
 * Paints a line of text in one of two ways: small or empty text goes straight to QPainter, while
 * large text is laid out into positioned glyphs and each glyph is painted as a cached image. The
 * layout splits the text into runs by the first face that supports each character, then sets the
 * runs side by side on a common baseline. Glyph images are rendered on first demand and kept per
 * face, size, colour and pixel ratio, so a repaint repeats the layout but not the outline filling.
 */
#include "largetext.h"
#include "smallscale.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

namespace {
// From this many device pixels on, Qt's raster engine stops caching glyphs.
constexpr qreal CachedGlyphLimit = 64;
// Enough for every glyph of the window's large texts in a few colours.
constexpr int MaxGlyphs = 512;
} // namespace

void LargeText::draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment,
                     const QFont &font, const QColor &color, const QString &text)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The limit is in device pixels: a 40-pixel font stays with drawText at ratio 1.5 (60) but is
    // drawn from images at 1.6 (64).
    if (!isLarge(font, dpr) || text.isEmpty()) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
        return;
    }

    const Line line = layOut(font, text, painter.device());
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x += (rect.width() - line.width) / 2;
    else if (alignment & Qt::AlignRight)
        x += rect.width() - line.width;
    qreal y = rect.top();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - line.height) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - line.height;

    for (const Glyph &placed : line.glyphs) {
        // The reference points into the cache and may dangle after the next glyph() call, which
        // can insert or clear, so it is used only within this pass.
        const Ink &g = glyph(placed.font, placed.index, color, dpr);
        if (g.image.isNull())
            continue;
        const QPointF at = QPointF(x, y) + placed.position + g.offset;
        // Whole device pixels, as the images were rendered for them.
        painter.drawImage(QPointF(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr), g.image);
    }
}

bool LargeText::isLarge(const QFont &font, qreal devicePixelRatio)
{
    // A font sized in points reports a pixelSize() of -1 and so never counts as large.
    return font.pixelSize() * devicePixelRatio >= CachedGlyphLimit;
}

LargeText::Line LargeText::layOut(const QFont &font, const QString &text, QPaintDevice *device)
{
    QList<QFont> faces;
    QList<QRawFont> raws;
    for (const QString &family : font.families().isEmpty() ? QStringList{font.family()} : font.families()) {
        QFont face = font;
        face.setFamilies({family});
        faces.append(face);
        raws.append(QRawFont()); // loaded when a character asks for it
    }
    const auto faceOf = [&](char32_t c) {
        for (qsizetype i = 0; i < faces.size(); ++i) {
            // Loading is put off until a character gets past the faces before this one, so text
            // covered by the first face loads no other.
            if (!raws[i].isValid())
                raws[i] = QRawFont::fromFont(faces[i]);
            if (raws[i].supportsCharacter(c))
                return i;
        }
        return qsizetype(0); // shown as the first face shows what it lacks
    };

    // Runs of characters shown by one face.
    QList<std::pair<qsizetype, QString>> runs;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is looked up as one code point and kept whole in its run; a lone
        // surrogate is looked up by its own value.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qsizetype length = pair ? 2 : 1;
        const qsizetype face = faceOf(c);
        // Neighbouring characters with the same face share a run, so they are shaped together; a
        // run ends only where the face changes.
        if (runs.isEmpty() || runs.last().first != face)
            runs.append({face, QString()});
        runs.last().second += QStringView(text).mid(i, length);
        i += length;
    }

    // As in the merged font's line, the first face's metrics and those of
    // every face a run uses make the line's height and baseline; each run
    // sits on that baseline after the runs before it.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    const QFontMetricsF first(faces.first(), device);
    qreal ascent = first.ascent(), descent = first.descent();
    for (const auto &[face, runText] : runs) {
        auto layout = std::make_unique<QTextLayout>(runText, faces[face], device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine run = layout->createLine();
        // Wide enough that the single line created here holds the whole run; only lineAt(0) is
        // read later.
        run.setLineWidth(1e6);
        layout->endLayout();
        ascent = std::max(ascent, run.ascent());
        descent = std::max(descent, run.descent());
        layouts.push_back(std::move(layout));
    }
    Line line;
    line.height = std::ceil(ascent + descent);
    qreal x = 0;
    // A second pass, because the line's ascent is known only once every run has been measured.
    for (const auto &layout : layouts) {
        const QTextLine run = layout->lineAt(0);
        for (const QGlyphRun &glyphs : run.glyphRuns()) {
            const QList<quint32> indexes = glyphs.glyphIndexes();
            const QList<QPointF> positions = glyphs.positions();
            // Positions from the run count from its own top, so a run with a smaller ascent moves
            // down by the difference: with a line ascent of 50 and a run ascent of 46, its glyphs
            // drop by 4.
            for (qsizetype i = 0; i < indexes.size(); ++i)
                line.glyphs.append({glyphs.rawFont(), indexes.at(i),
                                    QPointF(x, ascent - run.ascent()) + positions.at(i)});
        }
        // Overwritten on each pass, so the width ends as the advances of the earlier runs plus the
        // natural width of the last.
        line.width = x + run.naturalTextWidth();
        x += run.horizontalAdvance();
    }
    return line;
}

const LargeText::Ink &LargeText::glyph(const QRawFont &font, quint32 index, const QColor &color,
                                       qreal dpr)
{
    const Key key{font.familyName(), font.styleName(), font.pixelSize(), index, color.rgba(), dpr};
    auto it = m_glyphs.constFind(key);
    if (it != m_glyphs.cend())
        return *it;
    // The whole cache is dropped rather than single entries; glyphs still in use are rendered
    // again as they are asked for.
    if (m_glyphs.size() >= MaxGlyphs)
        m_glyphs.clear();

    Ink g;
    const QPainterPath path = font.pathForGlyph(index);
    // One unit of margin on each side leaves room for antialiased edges.
    const QRectF bounds = path.boundingRect().adjusted(-1, -1, 1, 1);
    // A glyph without an outline, such as a space, is cached with a null image, which draw()
    // skips.
    if (!path.isEmpty()) {
        // The origin snaps outward to a whole device pixel: a left edge of -1.3 at ratio 1.5 is
        // -1.95 device pixels, floored to -2, giving -1.33.
        const QPointF origin(std::floor(bounds.left() * dpr) / dpr, std::floor(bounds.top() * dpr) / dpr);
        const QSize size(int(std::ceil((bounds.right() - origin.x()) * dpr)) + 1,
                         int(std::ceil((bounds.bottom() - origin.y()) * dpr)) + 1);
        g.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        g.image.fill(Qt::transparent);
        g.image.setDevicePixelRatio(dpr);
        QPainter p(&g.image);
        smallscale::fit(p);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-origin);
        p.fillPath(path, color);
        g.offset = origin;
    }
    return *m_glyphs.insert(key, g);
}
