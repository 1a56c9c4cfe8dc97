#include "announcement.h"

#include "answer.h"

#include <array>
#include <vector>

namespace lesson {

namespace {

constexpr std::string_view Prompt = "請輸入答案";
constexpr std::string_view ListenWords = "請聽題";
constexpr std::string_view RightWord = "正確";
constexpr std::string_view WrongWord = "錯誤";
constexpr std::string_view HintWords = "正確答案";
constexpr std::string_view Separator = "，";
constexpr std::string_view HintSeparator = "：";

// What one side shows in place of its time text.
struct SideView
{
    enum class Kind { Text, Card, OpenPad, MarkedPad };
    Kind kind = Kind::Text;
    std::string text;   // the time text, when in view
    bool hint = false;  // "正確答案" under it, with its words
    std::string answer; // on a pad
    Mark mark = Mark::None;
};

SideView viewOf(const Lesson &l, Notation notation)
{
    const Pad &pad = l.pad(notation);
    SideView v;
    if (l.card() == notation) {
        v.kind = SideView::Kind::Card; // the time is heard, not read
        return v;
    }
    switch (pad.phase()) {
    case Pad::Phase::Closed:
    case Pad::Phase::Revealed:
        v.kind = SideView::Kind::Text;
        v.text = l.text(notation);
        v.hint = pad.hintShown && pad.hintWords;
        break;
    case Pad::Phase::Open:
        v.kind = SideView::Kind::OpenPad;
        v.answer = pad.answer;
        break;
    case Pad::Phase::Marked:
        v.kind = SideView::Kind::MarkedPad;
        v.answer = pad.answer;
        v.mark = pad.mark;
        break;
    }
    return v;
}

std::string_view notationWords(Notation notation)
{
    return notation == Notation::Twelve ? "12小時制" : "24小時制";
}

std::string answerWords(const std::string &answer)
{
    return exercise::isEmptyAnswer(answer) ? std::string(Prompt) : answer;
}

} // namespace

std::string announcement(const Lesson &before, const Lesson &after)
{
    constexpr std::array<Notation, 2> sides{Notation::Twelve, Notation::TwentyFour};
    std::array<SideView, 2> was, is;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        was[i] = viewOf(before, sides[i]);
        is[i] = viewOf(after, sides[i]);
    }
    // A question asked anew opens its pad anew, even where one was open.
    const bool asked = before.arrow() == Arrow::None && after.arrow() != Arrow::None;

    std::vector<std::string> parts;
    std::array<bool, 2> told{};
    using Kind = SideView::Kind;

    // The mark, as it comes into view.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (is[i].kind == Kind::MarkedPad && is[i].mark != Mark::None
            && (was[i].kind != Kind::MarkedPad || was[i].mark != is[i].mark))
            parts.emplace_back(is[i].mark == Mark::Tick ? RightWord : WrongWord);
    }
    // A pad that opened: the time it gives, its prompt, what it asks, and an
    // answer it kept from before.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (is[i].kind != Kind::OpenPad || (was[i].kind == Kind::OpenPad && !asked))
            continue;
        const std::size_t other = 1 - i;
        if (is[other].kind == Kind::Text) {
            parts.push_back(is[other].text);
            told[other] = true;
        } else if (is[other].kind == Kind::Card) {
            parts.emplace_back(ListenWords);
        }
        parts.emplace_back(Prompt);
        parts.emplace_back(notationWords(sides[i]));
        if (!exercise::isEmptyAnswer(is[i].answer))
            parts.push_back(is[i].answer);
        told[i] = true;
    }
    // Texts that changed or came into view, the right answer with its words.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (told[i] || is[i].kind != Kind::Text)
            continue;
        if (was[i].kind == Kind::Text && was[i].text == is[i].text && (was[i].hint || !is[i].hint))
            continue;
        parts.push_back(is[i].hint ? std::string(HintWords) + std::string(HintSeparator) + is[i].text : is[i].text);
    }
    // The answer as it is built.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (!told[i] && is[i].kind == Kind::OpenPad && was[i].kind == Kind::OpenPad && was[i].answer != is[i].answer)
            parts.push_back(answerWords(is[i].answer));
    }

    std::string said;
    for (const std::string &part : parts) {
        if (!said.empty())
            said += Separator;
        said += part;
    }
    return said;
}

} // namespace lesson
