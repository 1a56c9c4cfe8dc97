#pragma once

#include <array>
#include <string_view>

// The answer pads' keys, and which of them a key of the keyboard presses.
// Plain C++: the window translates its key events into a Key and the text
// they carry.
namespace exercise {

// The pads' tiles, each with the text it types; DEL types none.
enum class Tile {
    Morning, Afternoon, Hour, Minute, Delete, AM, PM, Colon,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
inline constexpr std::array<Tile, 18> Tiles{
    Tile::Morning, Tile::Afternoon, Tile::Hour, Tile::Minute, Tile::Delete, Tile::AM, Tile::PM,
    Tile::Colon, Tile::Digit0, Tile::Digit1, Tile::Digit2, Tile::Digit3, Tile::Digit4,
    Tile::Digit5, Tile::Digit6, Tile::Digit7, Tile::Digit8, Tile::Digit9};

// What the tile shows and types: "上午", "下午", "時", "分", "DEL", "a.m.",
// "p.m.", ":", "0" ... "9" (UTF-8).
std::string_view tileText(Tile tile);

enum class Key { Other, Backspace, Delete, Return, Enter, Escape };

enum class PadPress { None, Tile, Submit, Cancel };

struct PadKey
{
    PadPress press = PadPress::None;
    Tile tile = Tile::Delete; // for PadPress::Tile
};

// Digits and ":" press their tiles, "a"/"p" in either case "a.m."/"p.m.",
// text an input method commits ("上午", "下午", "時", "分") its tile,
// Backspace and Delete DEL; Return and Enter submit, Escape cancels. Text
// is UTF-8; anything else presses nothing.
PadKey padKeyFor(Key key, std::string_view text);

} // namespace exercise
