/*
 * Turns a minute of the day into its 24-hour and 12-hour texts; both go through one split that
 * limits the minute first, so input outside the day reads as its nearest end.
 */
#include "timetext.h"

#include <algorithm>

namespace {

struct HourMinute {
    int hour;
    int minute;
};

HourMinute split(int minute)
{
    const int m = ClampMinute(minute);
    // 1440 comes out as hour 24, minute 0, so callers must handle hour 24 themselves.
    return {m / 60, m % 60};
}

// n = 0..99
std::string twoDigits(int n)
{
    return {char('0' + n / 10), char('0' + n % 10)};
}

} // namespace

int ClampMinute(int minute)
{
    return std::clamp(minute, 0, 1440);
}

std::string Time24Text(int minute)
{
    const auto [hour, min] = split(minute);
    const std::string hourText = hour == 24 ? "00" : twoDigits(hour);
    return hourText + ":" + twoDigits(min);
}

int TimeSlotOf(int minute)
{
    const int hour = split(minute).hour;
    // Hour 24 is left out, so the closing midnight is a.m. like the opening one.
    return (hour >= 12 && hour <= 23) ? 1 : 0;
}

std::string Time12Text(int minute, TextLanguage language)
{
    const auto [hour, min] = split(minute);
    const int slot = TimeSlotOf(minute);

    int hour12 = hour;
    if (hour == 0 || hour == 24)
        hour12 = 12;
    else if (hour > 12)
        hour12 = hour - 12;
    const std::string hourText = std::to_string(hour12);

    if (language == TextLanguage::English)
        return hourText + ":" + twoDigits(min) + (slot == 0 ? "a.m." : "p.m.");
    // Minutes stay unpadded here, unlike in English: 545 ends in 5分, not 05分.
    return std::string(slot == 0 ? "上午" : "下午") + hourText + "時" + std::to_string(min) + "分";
}
