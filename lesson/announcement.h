#pragma once

#include "lesson.h"

#include <string>

namespace lesson {

// What a pupil who follows the lesson by ear is told after a step, in the
// lesson's words: the time texts that changed or came into view, a pad that
// opened with the time it gives and what it asks, the answer as it is built,
// and the mark. Empty when nothing a reader should hear changed.
//
// A covered time is never in it: only texts in view are told (a listening
// question's card is told as 請聽題: the program says its time itself), and
// a pad's answer is only what the pupil typed.
std::string announcement(const Lesson &before, const Lesson &after);

} // namespace lesson
