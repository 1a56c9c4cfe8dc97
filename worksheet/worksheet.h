#pragma once

#include "question.h"
#include "timetext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A practice sheet for the desk: time texts to write in the other notation,
// drawn from a seed, so that the same seed and choices give the same sheet,
// and its answer key. Plain C++: nothing here knows of pages or widgets.
namespace worksheet {

enum class Kind {
    To24,  // the 12-hour text given, the 24-hour one asked
    To12,  // the 24-hour text given, the 12-hour one asked
    Mixed, // either, drawn for each question
};

// The language of the 12-hour texts, given or asked.
enum class Languages { Chinese, English, Both };

// The minutes the times fall on.
enum class Minutes { Hour, Five, Any };

struct Options
{
    int questions = 20; // 10, 20 or 30
    Kind kind = Kind::Mixed;
    Languages languages = Languages::Chinese;
    Minutes minutes = Minutes::Five;
    bool edges = false; // midnight, noon and the 12:xx of both halves of the day

    friend bool operator==(const Options &, const Options &) = default;
};

inline constexpr int QuestionCounts[] = {10, 20, 30};

// Names on the command line, and back.
std::optional<Kind> kindNamed(std::string_view name);          // 12to24, 24to12, mixed
std::optional<Languages> languagesNamed(std::string_view name); // zh, en, both
std::optional<Minutes> minutesNamed(std::string_view name);     // hour, 5, any

struct Question
{
    int minute = 0;
    exercise::Direction direction = exercise::Direction::Ask24;
    TextLanguage language = TextLanguage::Chinese; // of the 12-hour text

    // The text the sheet gives, and the one the pupil writes, as the window
    // shows them.
    std::string given() const;
    std::string answer() const;

    friend bool operator==(const Question &, const Question &) = default;
};

// How many different questions the choices allow.
int distinctQuestions(const Options &options);

// The sheet's questions for `seed`: options.questions of them, none twice,
// and with `edges` midnight, noon and a 12:xx before and after noon among
// them. Fewer when the choices do not allow as many (distinctQuestions).
std::vector<Question> draw(const Options &options, std::uint32_t seed);

} // namespace worksheet
