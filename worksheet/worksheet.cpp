/*
 * Builds a practice sheet from a set of choices and a seed. The enum choices are first turned into
 * a minute step and lists of directions and languages; draw() combines these into questions, and
 * distinctQuestions() counts the combinations. All randomness comes from one engine seeded in
 * draw(), so adding, removing or reordering a draw from it changes the sheet a seed gives.
 */
#include "worksheet.h"

#include <algorithm>
#include <random>

namespace worksheet {

namespace {

using exercise::Direction;

int minuteStep(Minutes minutes)
{
    switch (minutes) {
    case Minutes::Hour: return 60;
    case Minutes::Five: return 5;
    case Minutes::Any: return 1;
    }
    return 1;
}

std::vector<Direction> directions(Kind kind)
{
    switch (kind) {
    case Kind::To24: return {Direction::Ask24};
    case Kind::To12: return {Direction::Ask12};
    case Kind::Mixed: return {Direction::Ask24, Direction::Ask12};
    }
    return {};
}

std::vector<TextLanguage> languages(Languages languages)
{
    switch (languages) {
    case Languages::Chinese: return {TextLanguage::Chinese};
    case Languages::English: return {TextLanguage::English};
    case Languages::Both: return {TextLanguage::Chinese, TextLanguage::English};
    }
    return {};
}

// A whole number 0..n-1. The engine's numbers are the same on every
// platform; the standard distributions' are not.
int below(std::mt19937 &engine, int n)
{
    // n must be above zero, since it is the divisor.
    return int(engine() % std::uint32_t(n));
}

template<typename T>
void shuffle(std::vector<T> &items, std::mt19937 &engine)
{
    // Walks down from the last item, swapping each with one at or before it; i + 1 lets an item
    // stay in place. An empty list starts at -1 and is left alone.
    for (int i = int(items.size()) - 1; i > 0; --i)
        std::swap(items[std::size_t(i)], items[std::size_t(below(engine, i + 1))]);
}

} // namespace

// Matches the exact spelling, case included; other names give nullopt, as in the two lookups
// below.
std::optional<Kind> kindNamed(std::string_view name)
{
    if (name == "12to24")
        return Kind::To24;
    if (name == "24to12")
        return Kind::To12;
    if (name == "mixed")
        return Kind::Mixed;
    return std::nullopt;
}

std::optional<Languages> languagesNamed(std::string_view name)
{
    if (name == "zh")
        return Languages::Chinese;
    if (name == "en")
        return Languages::English;
    if (name == "both")
        return Languages::Both;
    return std::nullopt;
}

std::optional<Minutes> minutesNamed(std::string_view name)
{
    if (name == "hour")
        return Minutes::Hour;
    if (name == "5")
        return Minutes::Five;
    if (name == "any")
        return Minutes::Any;
    return std::nullopt;
}

std::string Question::given() const
{
    // The mirror of answer(): both must test the direction the same way, or a question would give
    // away its own answer.
    return direction == Direction::Ask24 ? Time12Text(minute, language) : Time24Text(minute);
}

std::string Question::answer() const
{
    return direction == Direction::Ask24 ? Time24Text(minute) : Time12Text(minute, language);
}

int distinctQuestions(const Options &options)
{
    // Five-minute steps, mixed kinds and both languages give 288 * 2 * 2 = 1152.
    return (1440 / minuteStep(options.minutes)) * int(directions(options.kind).size())
           * int(languages(options.languages).size());
}

std::vector<Question> draw(const Options &options, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    const int step = minuteStep(options.minutes);
    const std::vector<Direction> ways = directions(options.kind);
    const std::vector<TextLanguage> tongues = languages(options.languages);
    const auto question = [&](int minute) {
        // Braces evaluate left to right, so the direction is drawn before the language. Each takes
        // a number from the engine even when there is one choice.
        return Question{minute, ways[std::size_t(below(engine, int(ways.size())))],
                        tongues[std::size_t(below(engine, int(tongues.size())))]};
    };

    std::vector<Question> sheet;
    if (options.edges) {
        // Midnight and noon, and a minute after each where the minutes allow one.
        std::vector<int> edges{0, 720};
        // Hour steps would make the range 60 / 60 - 1 = 0. With steps of 5 it is 11, so the offset
        // runs from 5 to 55 and never reaches the next hour.
        if (step < 60) {
            const int after = step * (1 + below(engine, 60 / step - 1));
            edges.push_back(after);
            edges.push_back(720 + step * (1 + below(engine, 60 / step - 1)));
        }
        for (int minute : edges)
            sheet.push_back(question(minute));
    }

    std::vector<Question> all;
    for (int minute = 0; minute < 1440; minute += step)
        for (Direction way : ways)
            for (TextLanguage tongue : tongues)
                all.push_back({minute, way, tongue});
    shuffle(all, engine);
    for (const Question &q : all) {
        if (int(sheet.size()) >= options.questions)
            break;
        // The pool holds no duplicates itself, so a match can only be an edge question already
        // placed.
        if (std::find(sheet.begin(), sheet.end(), q) == sheet.end())
            sheet.push_back(q);
    }
    // Cuts the sheet when fewer questions are asked for than there are edges.
    sheet.resize(std::min(sheet.size(), std::size_t(options.questions)));
    // Mixes the edge questions, so far at the front, in with the rest.
    shuffle(sheet, engine);
    return sheet;
}

} // namespace worksheet
