/*
 * Gives tiles their texts and turns keyboard input into pad presses. The key decides first: the
 * text counts only for Key::Other, so whatever text a named key carries is ignored.
 */
#include "answerkeys.h"

#include <utility>

namespace exercise {

std::string_view tileText(Tile tile)
{
    // Indexed by the enum's value, so the texts must keep the order of Tile.
    static constexpr std::array<std::string_view, Tiles.size()> texts{
        "上午", "下午", "時", "分", "DEL", "a.m.", "p.m.", ":",
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return texts[static_cast<std::size_t>(tile)];
}

PadKey padKeyFor(Key key, std::string_view text)
{
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
        return {PadPress::Tile, Tile::Delete};
    case Key::Return:
    case Key::Enter:
        return {PadPress::Submit};
    case Key::Escape:
        return {PadPress::Cancel};
    case Key::Other:
        break;
    }

    static constexpr std::array<std::pair<std::string_view, Tile>, 8> words{{
        {"a", Tile::AM}, {"A", Tile::AM}, {"p", Tile::PM}, {"P", Tile::PM},
        {"上午", Tile::Morning}, {"下午", Tile::Afternoon}, {"時", Tile::Hour}, {"分", Tile::Minute},
    }};
    for (const auto &[typed, tile] : words) {
        if (text == typed)
            return {PadPress::Tile, tile};
    }
    // Needs Digit0 to Digit9 to be consecutive: "7" gives Digit0 + 7, which is Digit7. Longer text
    // such as "12" presses nothing.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return {PadPress::Tile, Tile(int(Tile::Digit0) + (text[0] - '0'))};
    if (text == ":")
        return {PadPress::Tile, Tile::Colon};
    return {};
}

} // namespace exercise
