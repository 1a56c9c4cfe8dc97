#include "largetext.h"
#include "smallscale.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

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
    if (font.pixelSize() * dpr < CachedGlyphLimit || text.isEmpty()) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, text);
        return;
    }

    QTextLayout layout(text, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();

    const qreal width = line.naturalTextWidth();
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x += (rect.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x += rect.width() - width;
    qreal y = rect.top();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - line.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - line.height();

    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const Glyph &g = glyph(raw, indexes.at(i), color, dpr);
            if (g.image.isNull())
                continue;
            const QPointF at = QPointF(x, y) + positions.at(i) + g.offset;
            // Whole device pixels, as the images were rendered for them.
            painter.drawImage(QPointF(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr),
                              g.image);
        }
    }
}

const LargeText::Glyph &LargeText::glyph(const QRawFont &font, quint32 index, const QColor &color,
                                         qreal dpr)
{
    const Key key{font.familyName(), font.styleName(), font.pixelSize(), index, color.rgba(), dpr};
    auto it = m_glyphs.constFind(key);
    if (it != m_glyphs.cend())
        return *it;
    if (m_glyphs.size() >= MaxGlyphs)
        m_glyphs.clear();

    Glyph g;
    const QPainterPath path = font.pathForGlyph(index);
    const QRectF bounds = path.boundingRect().adjusted(-1, -1, 1, 1);
    if (!path.isEmpty()) {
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
