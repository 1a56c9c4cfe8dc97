#include "answerkeys.h"

#include <array>
#include <utility>

namespace exercise {

PadKey padKeyFor(Key key, std::string_view text)
{
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
        return {PadPress::Tile, "DEL"};
    case Key::Return:
    case Key::Enter:
        return {PadPress::Submit, {}};
    case Key::Escape:
        return {PadPress::Cancel, {}};
    case Key::Other:
        break;
    }

    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> words{{
        {"a", "a.m."}, {"A", "a.m."}, {"p", "p.m."}, {"P", "p.m."},
        {"上午", "上午"}, {"下午", "下午"}, {"時", "時"}, {"分", "分"},
    }};
    for (const auto &[typed, tile] : words) {
        if (text == typed)
            return {PadPress::Tile, std::string(tile)};
    }
    if (text.size() == 1 && ((text[0] >= '0' && text[0] <= '9') || text[0] == ':'))
        return {PadPress::Tile, std::string(text)};
    return {};
}

} // namespace exercise
