#pragma once

#include <QColor>
#include <QHash>
#include <QHashFunctions>
#include <QString>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRawFont>

class QFont;
class QPaintDevice;
class QPainter;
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

    // One line of text laid out as Qt's font merging lays it out: each
    // character in the first of the font's faces that has it, the line as
    // high as the first face makes it. Unlike the merging, it asks fontconfig
    // for no list of further faces, which costs a sorted search of every
    // installed font per face and writing system.
    struct Glyph
    {
        QRawFont font;
        quint32 index;
        QPointF position; // of the glyph's origin, from the line's top-left corner
    };
    struct Line
    {
        QList<Glyph> glyphs;
        qreal width = 0;  // as QTextLine::naturalTextWidth()
        qreal height = 0; // as QTextLine::height()
    };
    static Line layOut(const QFont &font, const QString &text, QPaintDevice *device);

    // Whether text in the font is drawn from laid-out glyph images rather
    // than by QPainter::drawText.
    static bool isLarge(const QFont &font, qreal devicePixelRatio);

private:
    struct Ink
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
    const Ink &glyph(const QRawFont &font, quint32 index, const QColor &color, qreal dpr);

    QHash<Key, Ink> m_glyphs;
};
