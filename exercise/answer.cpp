/*
 * Joins tile texts into an answer and marks it byte for byte.
 */
#include "answer.h"

namespace exercise {

bool isEmptyAnswer(std::string_view answer)
{
    return answer == EmptyAnswer;
}

std::string appendTile(std::string_view answer, std::string_view tile)
{
    if (isEmptyAnswer(answer))
        return std::string(tile);
    // With "1" entered, tile "2" gives "12"; from "?" it gives "2".
    return std::string(answer) + std::string(tile);
}

bool isCorrect(std::string_view answer, std::string_view correctText)
{
    return answer == correctText;
}

} // namespace exercise
