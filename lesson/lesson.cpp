#include "lesson.h"

#include "answer.h"
#include "answerkeys.h"
#include "pointer.h"
#include "question.h"

namespace lesson {

namespace {

Timer closingTimer(Notation notation)
{
    return notation == Notation::Twelve ? Timer::Close12 : Timer::Close24;
}

// The string is made whole and moved in: assigned in place, GCC 12 warns
// wrongly of an overlapping copy (-Wrestrict).
void emptyAnswer(Pad &pad)
{
    pad.answer = std::string(exercise::EmptyAnswer);
}

} // namespace

Pad::Phase Pad::phase() const
{
    if (open)
        return cutOff ? Phase::Marked : Phase::Open;
    return mark == Mark::None ? Phase::Closed : Phase::Revealed;
}

Lesson::Lesson()
{
    start(Timer::Banner);
}

std::string Lesson::text(Notation notation) const
{
    return notation == Notation::Twelve ? Time12Text(m_minute, m_language) : Time24Text(m_minute);
}

void Lesson::start(Timer timer)
{
    TimerState &state = m_timers[index(timer)];
    state.running = true;
    ++state.starts;
}

void Lesson::stop(Timer timer)
{
    m_timers[index(timer)].running = false;
}

void Lesson::redisplay()
{
    // Whatever writes the texts out anew shows them: a card stays on a
    // question's own time only.
    m_card.reset();
    for (Pad &pad : m_pads)
        pad.text = Tint::Plain;
    padOf(Notation::Twelve).open = m_mode == Mode::Only24;
    padOf(Notation::TwentyFour).open = m_mode == Mode::Only12;
}

void Lesson::scrollTo(int position)
{
    m_bannerShown = false;
    m_position = position;
    m_minute = position;
    m_pressedRow.reset();
    redisplay();
}

void Lesson::pressRuler(int row)
{
    m_pressedRow = row;
    m_minute = ClampMinute(ruler::pressMinute(row));
    redisplay();
}

void Lesson::chooseLanguage(TextLanguage language)
{
    if (m_locked || language == m_language)
        return;
    m_language = language;
    m_listening = m_listening && hasVoice(language);
    redisplay();
}

void Lesson::chooseMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    redisplay();
}

void Lesson::showRuler(bool shown)
{
    if (!m_locked)
        m_rulerShown = shown;
}

void Lesson::ask(exercise::RandomSource &random)
{
    // A closing countdown or a hint from the last answer would reach into
    // the new question: both stop.
    for (Timer timer : {Timer::Hint, Timer::Close12, Timer::Close24})
        stop(timer);
    m_bannerShown = false;
    m_locked = true;
    m_rulerShown = false;
    m_askShown = false;
    for (Pad &pad : m_pads) {
        pad.hintShown = false;
        emptyAnswer(pad);
        pad.mark = Mark::None;
        pad.cutOff = false;
    }

    const exercise::Question question = exercise::drawQuestion(random, DayEnd);
    m_position = question.minute;
    m_minute = question.minute;
    m_pressedRow.reset();
    Notation given = Notation::Twelve;
    if (question.direction == exercise::Direction::Ask24) {
        m_mode = Mode::Only12;
        m_arrow = Arrow::ToRight;
    } else {
        m_mode = Mode::Only24;
        m_arrow = Arrow::ToLeft;
        given = Notation::TwentyFour;
        // A question that is heard asks only in a language a voice says.
        const TextLanguage drawn = question.language.value_or(m_language);
        if (!m_listening || hasVoice(drawn))
            m_language = drawn;
    }
    redisplay();
    if (m_listening) {
        m_card = given;
        say(given);
    }
}

void Lesson::press(Notation notation, exercise::Tile tile)
{
    if (tile == exercise::Tile::Delete) {
        for (Pad &pad : m_pads)
            emptyAnswer(pad);
        return;
    }
    Pad &pad = padOf(notation);
    pad.answer = exercise::appendTile(pad.answer, exercise::tileText(tile));
}

bool Lesson::submit(Notation notation)
{
    Pad &pad = padOf(notation);
    if (exercise::isEmptyAnswer(pad.answer))
        return false;
    m_rulerShown = true;
    m_locked = false;
    m_arrow = Arrow::None;
    m_card.reset(); // the time was heard; now it is read beside the answer
    pad.cutOff = true;
    if (exercise::isCorrect(pad.answer, text(notation))) {
        pad.text = Tint::Right;
        pad.mark = Mark::Tick;
    } else {
        pad.text = Tint::Wrong;
        pad.mark = Mark::Cross;
        // Every wrong answer shows the hint with its words, also after an
        // earlier hint has run out and emptied them.
        pad.hintShown = true;
        pad.hintWords = true;
        start(Timer::Hint);
    }
    start(closingTimer(notation));
    return true;
}

void Lesson::cancel(Notation notation)
{
    Pad &pad = padOf(notation);
    m_locked = false;
    m_rulerShown = true;
    m_arrow = Arrow::None;
    m_askShown = true;
    m_card.reset();
    pad.mark = Mark::None;
    emptyAnswer(pad);
    pad.open = false;
}

void Lesson::reveal(Notation notation)
{
    Pad &pad = padOf(notation);
    pad.open = false;
    pad.text = Tint::Wrong;
    m_card.reset(); // the answer is in view: the time it was asked for too
}

void Lesson::closeMarked(Notation notation)
{
    padOf(notation).open = false;
    m_askShown = true;
    m_arrow = Arrow::None;
}

void Lesson::timerEnded(Timer timer)
{
    if (!timerRunning(timer))
        return; // stopped meanwhile: its end was already on its way
    stop(timer);
    switch (timer) {
    case Timer::Close12:
        closeMarked(Notation::Twelve);
        break;
    case Timer::Close24:
        closeMarked(Notation::TwentyFour);
        break;
    case Timer::Hint:
        for (Pad &pad : m_pads)
            pad.hintWords = false;
        break;
    case Timer::Banner:
        m_bannerShown = false;
        break;
    }
}

void Lesson::reactivated()
{
    for (Pad &pad : m_pads)
        pad.mark = Mark::None;
}

void Lesson::setVoice(TextLanguage language, bool available)
{
    m_voices[index(language)] = available;
    if (hasVoice(m_language))
        return;
    // Nothing can say the time any more: the switch goes off, and a
    // question being heard is read instead.
    m_listening = false;
    m_card.reset();
}

void Lesson::listenToQuestions(bool on)
{
    if (!m_locked)
        m_listening = on && hasVoice(m_language);
}

void Lesson::say(Notation notation)
{
    if (padOf(notation).open)
        return;
    m_spoken = notation;
    ++m_sayings;
}

} // namespace lesson
