#pragma once

// What a window shows that is not yet the prepared one, found in a picture
// of it at 96 DPI with the window's top-left corner at (0, 0): a yellow
// answer pad over either time text, the fuchsia arrow over the ruler, a
// caption other than the time where the prepared window shows it, and the
// ruler without its day.
#include <QImage>
#include <QRect>
#include <QStringList>
#include <cstdlib>
#include <utility>

namespace startupframes {

inline int pixelsOf(const QImage &frame, const QRect &area, QRgb colour)
{
    int n = 0;
    const QRect r = area.intersected(frame.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (frame.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Pixels that differ by more than the rounding of antialiased edges, which
// the screen's surface and a grab of the window may blend a little apart.
inline int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    constexpr int Rounding = 8;
    int n = 0;
    const QRect r = area.intersected(a.rect()).intersected(b.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > Rounding || std::abs(qGreen(p) - qGreen(q)) > Rounding
                 || std::abs(qBlue(p) - qBlue(q)) > Rounding;
        }
    }
    return n;
}

// The placeholders `frame` shows, named; `prepared` is a picture of the
// window after its set-up. Both at 96 DPI, one pixel per layout pixel. A
// frame without the time texts' navy at all (the window not painted yet)
// shows none.
inline QStringList placeholdersIn(const QImage &frame, const QImage &prepared)
{
    const QRgb LightYellow = qRgb(255, 255, 128), Fuchsia = qRgb(255, 0, 255), Navy = qRgb(0, 0, 128);
    const QRgb MorningBand = qRgb(255, 255, 217);
    QStringList found;
    if (pixelsOf(frame, QRect(40, 340, 397, 410), LightYellow) > 1000)
        found << QStringLiteral("the 12-hour answer panel");
    if (pixelsOf(frame, QRect(852, 340, 397, 410), LightYellow) > 1000)
        found << QStringLiteral("the 24-hour answer panel");
    if (pixelsOf(frame, QRect(488, 363, 322, 168), Fuchsia) > 100)
        found << QStringLiteral("the arrow");
    for (const auto &[name, area] : {std::pair{"time12", QRect(42, 361, 389, 96)},
                                     std::pair{"time24", QRect(881, 361, 313, 96)}}) {
        if (pixelsOf(frame, area, Navy) > 20 && differingPixels(frame, prepared, area) > 50)
            found << QStringLiteral("a caption other than the time at %1").arg(QLatin1String(name));
    }
    // The ruler's picture in view, from 00:00 on: the morning's band.
    const QRect ruler(488, 162, 319, 679);
    if (pixelsOf(frame, QRect(42, 361, 1152, 96), Navy) > 20 && pixelsOf(frame, ruler, MorningBand) < 1000
        && pixelsOf(prepared, ruler, MorningBand) > 1000)
        found << QStringLiteral("the ruler without its day");
    return found;
}

} // namespace startupframes
