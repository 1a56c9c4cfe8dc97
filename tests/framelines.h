#pragma once

// How plainly a control's frame line shows on each side, in a picture of the
// screen: across the middle third of the side, the darkest pixel within two
// pixels of the edge, averaged (0 to 255). A line scaled down smoothly may
// fall across two pixels, each lighter than the line itself.
#include <QImage>
#include <QRect>
#include <algorithm>

namespace framelines {

enum class Side { Left, Right, Top, Bottom };

inline int darkness(const QImage &shot, const QRect &control, Side side)
{
    const bool vertical = side == Side::Left || side == Side::Right;
    const int edge = side == Side::Left ? control.left()
                     : side == Side::Right ? control.right()
                     : side == Side::Top ? control.top() : control.bottom();
    const int from = vertical ? control.top() : control.left();
    const int length = vertical ? control.height() : control.width();
    int sum = 0;
    for (int i = length / 3; i < 2 * length / 3; ++i) {
        int darkest = 0;
        for (int d = -2; d <= 2; ++d) {
            const QPoint at = vertical ? QPoint(edge + d, from + i) : QPoint(from + i, edge + d);
            if (shot.rect().contains(at))
                darkest = std::max(darkest, 255 - qGray(shot.pixel(at)));
        }
        sum += darkest;
    }
    return sum / std::max(1, length / 3);
}

// Whether a line shows on every side, each at least half as plainly as the
// one opposite: drawn smaller, a frame may come out faint, but alike all
// round. A message for a failure in `why`.
inline bool whole(const QImage &shot, const QRect &control, QString *why)
{
    const int left = darkness(shot, control, Side::Left), top = darkness(shot, control, Side::Top);
    const int right = darkness(shot, control, Side::Right), bottom = darkness(shot, control, Side::Bottom);
    *why = QStringLiteral("frame lines: left %1, right %2, top %3, bottom %4").arg(left).arg(right).arg(top).arg(bottom);
    auto alike = [](int a, int b) { return 2 * std::min(a, b) > std::max(a, b); };
    return std::min({left, top, right, bottom}) > 12 && alike(left, right) && alike(top, bottom);
}

} // namespace framelines
