#pragma once

#include <string>
#include <string_view>

// Which press on an answer pad a key stands for. Plain C++: the window
// translates its key events into a Key and the text they carry.
namespace exercise {

enum class Key { Other, Backspace, Delete, Return, Enter, Escape };

enum class PadPress { None, Tile, Submit, Cancel };

struct PadKey
{
    PadPress press = PadPress::None;
    std::string tile; // the caption of the tile, for PadPress::Tile
};

// Digits and ":" press their tiles, "a"/"p" in either case "a.m."/"p.m.",
// text an input method commits ("上午", "下午", "時", "分") its tile,
// Backspace and Delete "DEL"; Return and Enter submit, Escape cancels. Text
// is UTF-8; anything else presses nothing.
PadKey padKeyFor(Key key, std::string_view text);

} // namespace exercise
