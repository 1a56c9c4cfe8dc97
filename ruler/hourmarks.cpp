/*
 * Builds the 12-hour and 24-hour label texts from an hour number, without checking its range.
 */
#include "hourmarks.h"

int iLeft(int i)
{
    if (i == 0)
        return 12;
    // 13 gives 1.
    return i <= 12 ? i : i - 12;
}

std::string tim12str(int i)
{
    return std::to_string(iLeft(i)) + ":00";
}

std::string tim24str(int i)
{
    if (i == 24)
        return "00:00";
    std::string text = i < 10 ? "0" : "";
    text += std::to_string(i);
    return text + ":00";
}
