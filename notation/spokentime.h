#pragma once

#include "timetext.h"

#include <string>

// The time texts as a teacher reads them aloud, word for word after what the
// window writes, so that pupils tie what they hear to what they see. Chinese
// reads every number in Chinese numerals; English in number words. Texts are
// UTF-8, for a speech engine.
//
//   Time12Text        Spoken12Text               Time24Text  Spoken24Text
//   上午9時30分        上午九時三十分                21:30       二十一時三十分
//   下午12時0分        下午十二時零分                09:05       九時零五分
//   9:05a.m.          nine oh five a.m.          21:30       twenty-one thirty
//   12:00a.m.         twelve a.m.                00:00       zero hundred
std::string Spoken12Text(int minute, TextLanguage language);
std::string Spoken24Text(int minute, TextLanguage language);
