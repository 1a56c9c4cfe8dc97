/*
 * Draws questions from an exchangeable source of random numbers.
 */
#include "question.h"


namespace exercise {

SeededRandom::SeededRandom()
    : m_engine(std::random_device{}())
{
}

int SeededRandom::next(int n)
{
    // Below 1 the distribution's bounds would be reversed, which is undefined.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

Question drawQuestion(RandomSource &random, int maximum)
{
    Question q;
    q.minute = random.next(maximum);
    q.direction = random.next(2) == 0 ? Direction::Ask24 : Direction::Ask12;
    // Ask24 takes two draws and Ask12 three, so a seed's later questions depend on this.
    if (q.direction == Direction::Ask12)
        q.language = random.next(2) == 0 ? TextLanguage::Chinese : TextLanguage::English;
    return q;
}

} // namespace exercise
