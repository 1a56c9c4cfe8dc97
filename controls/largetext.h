#pragma once

#include <QColor>
#include <QHash>
#include <QHashFunctions>
#include <QString>
#include <QImage>
#include <QPointF>

class QFont;
class QPainter;
class QRawFont;
class QRect;
class QString;

// Draws one line of text the way QPainter::drawText does, but keeps large
// glyphs as ready images. Qt draws glyphs above 64 device pixels from their
// outlines on every paint; the time texts are 64 to 133 pixels high and are
// repainted on every step of the ruler.
class LargeText
{
public:
    void draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QFont &font,
              const QColor &color, const QString &text);

private:
    struct Glyph
    {
        QImage image;  // the glyph's ink, at the device pixel ratio
        QPointF offset; // from the glyph's origin to the image's top-left
    };
    struct Key
    {
        QString family;
        QString style;
        qreal pixelSize;
        quint32 index;
        QRgb color;
        qreal dpr;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.family, k.style, k.pixelSize, k.index, k.color, k.dpr);
        }
    };
    const Glyph &glyph(const QRawFont &font, quint32 index, const QColor &color, qreal dpr);

    QHash<Key, Glyph> m_glyphs;
};
