#pragma once

#include "timetext.h"

#include <optional>
#include <random>

namespace exercise {

// Uniform whole numbers 0..n-1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual int next(int n) = 0;
};

// The program's source: seeded once when it is made, from the system's
// source of randomness, so that every lesson gets other questions, also two
// made at the same instant; or from a given seed, to draw the same again.
class SeededRandom : public RandomSource
{
public:
    SeededRandom();
    explicit SeededRandom(unsigned seed) : m_engine(seed) {}
    int next(int n) override;

private:
    std::mt19937 m_engine;
};

enum class Direction {
    Ask24 = 0, // the 12-hour text stays in view, the 24-hour answer is asked
    Ask12 = 1, // the 24-hour text stays in view, the 12-hour answer is asked
};

struct Question
{
    int minute = 0;
    Direction direction = Direction::Ask24;
    std::optional<TextLanguage> language; // drawn only for Ask12
};

// Draws minute (0..maximum-1), direction, then for Ask12 the language, in
// that order.
Question drawQuestion(RandomSource &random, int maximum);

} // namespace exercise
