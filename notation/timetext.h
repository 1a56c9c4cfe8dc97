#pragma once

#include <string>

// The two notations the program teaches, as texts built from a minute of the
// day (0 = the midnight that starts the day, 1440 = the one that ends it).
// The exercise marks answers against these texts character for character, so
// every digit, leading zero and separator here is part of the lesson.
// Texts are UTF-8.

enum class TextLanguage { Chinese, English };

// Minutes outside the day (a press in the ruler's margins) are first limited
// to 0..1440, so the window never shows texts such as "00:-30".
int ClampMinute(int minute);

std::string Time24Text(int minute);               // "09:05"
int TimeSlotOf(int minute);                       // 0 morning (上午, a.m.), 1 afternoon
std::string Time12Text(int minute, TextLanguage language); // "上午9時5分", "9:05a.m."
