#pragma once

#include "answerkeys.h"
#include "timetext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace exercise {
class RandomSource;
}

// The lesson on the screen, as plain data: the minute and how the window
// shows it, the question asked, and the state of the two answer pads. Every
// operation is one thing a user or a timer does; the window shows what the
// lesson holds after it. Plain C++: nothing here knows of widgets.
namespace lesson {

// The ruler's range: minutes 0 to 1440, the midnight that ends the day.
inline constexpr int DayEnd = 1440;

// The two notations; each has its time text and, over it, its answer pad.
enum class Notation { Twelve, TwentyFour };

// Both texts in view, or only one with the other covered by its pad.
enum class Mode { Both, Only12, Only24 };

// The colour of a time text: navy as written, blue after a right answer,
// red after a wrong one or a reveal.
enum class Tint { Plain, Right, Wrong };

enum class Mark { None, Tick, Cross };

// The arrow of a question, from the notation in view to the open pad.
enum class Arrow { None, ToRight, ToLeft };

// Each runs out once after it starts (the window's clock), and its end is
// told back to the lesson. Starting a running one starts it anew.
enum class Timer {
    Close12, // closes the 12-hour pad after its answer is marked
    Close24, // closes the 24-hour pad after its answer is marked
    Hint,    // empties the hints' words after a wrong answer
    Banner,  // takes away the scroll banner, from the start
};

struct Pad
{
    // Where a pad is after a question, or after its time text was in view.
    enum class Phase {
        Closed,   // out of view, its time text in view
        Open,     // in view, its tiles and buttons ready
        Marked,   // in view, cut off below the answer and its mark
        Revealed, // closed again after marking, the coloured text in view
    };

    bool open = false;
    bool cutOff = false; // after a marked answer, until the next question
    std::string answer = "?";
    Mark mark = Mark::None;
    Tint text = Tint::Plain; // the time text under the pad
    bool hintShown = false;  // "正確答案" under the time text
    bool hintWords = true;   // the hint's words, emptied when the Hint timer ends

    Phase phase() const;
};

class Lesson
{
public:
    Lesson();

    // --- What a user and the clock do ---

    // The ruler's scroll bar moved to `position` (0..DayEnd), which becomes the
    // minute; the pointer box goes back onto its line.
    void scrollTo(int position);
    // A press on the ruler's picture at `row`: the 5-minute mark at or above
    // it becomes the minute (limited to the day), the pointer box goes to the
    // pressed row, the scroll bar stays.
    void pressRuler(int row);
    void chooseLanguage(TextLanguage language);
    void chooseMode(Mode mode);
    // The ruler in view, or under its cover. Ignored while a question locks it.
    void showRuler(bool shown);
    // A new question: a random minute, which notation is asked, and for the
    // 12-hour answer its language.
    void ask(exercise::RandomSource &random);
    // A tile pressed on a pad. DEL, on either pad, takes both answers back
    // to "?"; any other tile's text replaces "?" at first, later ones append.
    void press(Notation pad, exercise::Tile tile);
    // Marks a pad's answer against its time text. An empty answer ("?")
    // changes nothing and returns false: the window says so.
    bool submit(Notation pad);
    void cancel(Notation pad);
    // A press on a pad itself (or, for the 24-hour pad, on the ruler's cover):
    // the pad closes and its time text turns red.
    void reveal(Notation pad);
    void timerEnded(Timer timer);
    // The window activated again, coming back from another of the program's
    // windows: the marks go.
    void reactivated();

    // --- Listening ---

    // Whether a voice can say `language`; the speech engine tells, as it
    // finds its voices or fails. None can until told.
    void setVoice(TextLanguage language, bool available);
    // The listening switch: with it on, a question's given time is said, not
    // shown. Ignored while a question locks it; it cannot be turned on while
    // no voice says the lesson's language, and goes off when that voice goes.
    void listenToQuestions(bool on);
    // A time text asked to be said aloud: by its speak button, its key or a
    // press on the card. Ignored while its pad covers it: no answer is said.
    void say(Notation notation);

    // --- What it holds ---

    int minute() const { return m_minute; }
    int scrollPosition() const { return m_position; }
    // The picture row of the last press on the ruler, until the scroll bar moves.
    std::optional<int> pressedRow() const { return m_pressedRow; }
    TextLanguage language() const { return m_language; }
    Mode mode() const { return m_mode; }
    bool rulerShown() const { return m_rulerShown; }
    // During a question the language and the ruler's switch are locked.
    bool questionLocks() const { return m_locked; }
    // The question button, out of view until a first answer is marked or cancelled.
    bool askShown() const { return m_askShown; }
    Arrow arrow() const { return m_arrow; }
    bool bannerShown() const { return m_bannerShown; }
    const Pad &pad(Notation notation) const { return m_pads[index(notation)]; }
    // The time text beside the ruler, in the language chosen.
    std::string text(Notation notation) const;

    bool hasVoice(TextLanguage language) const { return m_voices[index(language)]; }
    // The listening switch, and whether it can be turned on now.
    bool listening() const { return m_listening; }
    bool canListen() const { return !m_locked && hasVoice(m_language); }
    // The time text a listening question gives, under its card until the
    // question is answered, cancelled or left.
    std::optional<Notation> card() const { return m_card; }
    // The text last asked to be said, and how often one was: a change means
    // that it is to be said now.
    Notation spoken() const { return m_spoken; }
    unsigned sayings() const { return m_sayings; }

    bool timerRunning(Timer timer) const { return m_timers[index(timer)].running; }
    // How often the timer has been started: a change means a fresh countdown.
    unsigned timerStarts(Timer timer) const { return m_timers[index(timer)].starts; }

private:
    struct TimerState
    {
        bool running = false;
        unsigned starts = 0;
    };

    static std::size_t index(Notation notation) { return notation == Notation::Twelve ? 0 : 1; }
    static std::size_t index(Timer timer) { return static_cast<std::size_t>(timer); }
    static std::size_t index(TextLanguage language) { return language == TextLanguage::Chinese ? 0 : 1; }
    Pad &padOf(Notation notation) { return m_pads[index(notation)]; }
    void start(Timer timer);
    void stop(Timer timer);
    // The minute written out again: both texts navy, and the pads the mode covers in view.
    void redisplay();
    void closeMarked(Notation notation);

    int m_minute = 0;
    int m_position = 0;
    std::optional<int> m_pressedRow;
    TextLanguage m_language = TextLanguage::Chinese;
    Mode m_mode = Mode::Both;
    bool m_rulerShown = true;
    bool m_locked = false;
    bool m_askShown = false;
    Arrow m_arrow = Arrow::None;
    bool m_bannerShown = true;
    std::array<Pad, 2> m_pads;
    std::array<TimerState, 4> m_timers;
    std::array<bool, 2> m_voices{}; // Chinese, English
    bool m_listening = false;
    std::optional<Notation> m_card;
    Notation m_spoken = Notation::Twelve;
    unsigned m_sayings = 0;
};

} // namespace lesson
