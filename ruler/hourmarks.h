#pragma once

#include <string>

// Texts of the ruler's hour marks, for hour i = 0..24.
int iLeft(int i);                // hour number of the 12-hour mark: 12, 1..12, 1..12
std::string tim12str(int i);     // "12:00", "1:00", ...
std::string tim24str(int i);     // "00:00", "01:00", ..., "23:00", "00:00"
