#pragma once

#include <string>
#include <string_view>

// An answer is built from the tiles' texts; "?" means nothing entered yet.
namespace exercise {

inline constexpr std::string_view EmptyAnswer = "?";

bool isEmptyAnswer(std::string_view answer);

// The first tile replaces "?", later tiles append their whole text.
std::string appendTile(std::string_view answer, std::string_view tile);

// Marking is exact: no trimming, no folding of case or width.
bool isCorrect(std::string_view answer, std::string_view correctText);

} // namespace exercise
