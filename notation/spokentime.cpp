#include "spokentime.h"

namespace {

const char *const ChineseDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// 0..59: 零, 九, 十, 十五, 二十, 五十九.
std::string chinese(int n)
{
    if (n < 10)
        return ChineseDigits[n];
    std::string text = n < 20 ? "十" : std::string(ChineseDigits[n / 10]) + "十";
    if (n % 10)
        text += ChineseDigits[n % 10];
    return text;
}

const char *const EnglishOnes[] = {"zero", "one", "two", "three", "four", "five", "six",
                                   "seven", "eight", "nine", "ten", "eleven", "twelve",
                                   "thirteen", "fourteen", "fifteen", "sixteen",
                                   "seventeen", "eighteen", "nineteen"};
const char *const EnglishTens[] = {"", "", "twenty", "thirty", "forty", "fifty"};

// 0..59: zero, nine, fifteen, twenty, fifty-nine.
std::string english(int n)
{
    if (n < 20)
        return EnglishOnes[n];
    std::string text = EnglishTens[n / 10];
    if (n % 10)
        text += std::string("-") + EnglishOnes[n % 10];
    return text;
}

// The minutes after the hour's word, read from their two written digits:
// "oh five" for 05, "thirty" for 30.
std::string englishMinutes(int minute)
{
    return minute < 10 ? std::string("oh ") + EnglishOnes[minute] : english(minute);
}

struct Reading
{
    int hour; // as written: 0..23 on the 24-hour clock, 1..12 on the 12-hour one
    int minute;
    bool afternoon;
};

// The same hour and minute the written texts show, the closing midnight
// written as the opening one.
Reading reading(int minute, bool twelveHour)
{
    const int m = ClampMinute(minute) % 1440;
    const int hour = m / 60;
    return {twelveHour ? (hour + 11) % 12 + 1 : hour, m % 60, TimeSlotOf(minute) == 1};
}

} // namespace

std::string Spoken12Text(int minute, TextLanguage language)
{
    const Reading r = reading(minute, true);
    if (language == TextLanguage::Chinese)
        return std::string(r.afternoon ? "下午" : "上午") + chinese(r.hour) + "時" + chinese(r.minute) + "分";
    // On the hour the minutes go unsaid: "twelve a.m."
    std::string text = english(r.hour);
    if (r.minute)
        text.append(" ").append(englishMinutes(r.minute));
    return text + (r.afternoon ? " p.m." : " a.m.");
}

std::string Spoken24Text(int minute, TextLanguage language)
{
    const Reading r = reading(minute, false);
    if (language == TextLanguage::Chinese) {
        // 零 for the written leading zero of the minutes: 09:05 is 九時零五分.
        std::string text = chinese(r.hour) + "時";
        if (r.minute && r.minute < 10)
            text += "零";
        return text + chinese(r.minute) + "分";
    }
    // Read as two numbers, each with its leading zero as "oh", and "hundred"
    // on the hour: 09:05 is "oh nine oh five", 21:00 "twenty-one hundred".
    const std::string hour = r.hour && r.hour < 10 ? std::string("oh ") + EnglishOnes[r.hour] : english(r.hour);
    return hour + " " + (r.minute ? englishMinutes(r.minute) : "hundred");
}
