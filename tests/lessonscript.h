/*
 * Turns a line of text into calls on a Lesson, and the lesson's state back into a line of text
 * that a test can compare. run() carries out the steps in order, with random draws taken from the
 * script and timers ended by name instead of waited for. snapshot() only reads, so it can be taken
 * between any two scripts. Notes collect what a step met without stopping the script; an unknown
 * action stops it.
 */
#pragma once

// The lesson driven by scripts, as its own test and the window's tests drive
// it: "action arg...; action arg..." in, "key=value ..." facts out.
#include "lesson.h"
#include "question.h"

#include <QStringList>
#include <algorithm>
#include <deque>

namespace lessonscript {

using namespace lesson;

// Hands out the script's numbers in order, then 0 once they run out. The bound passed to next() is
// ignored, so a number out of range reaches the lesson as written.
class Draws : public exercise::RandomSource
{
public:
    explicit Draws(std::deque<int> values) : m_values(std::move(values)) {}
    int next(int) override
    {
        const int v = m_values.empty() ? 0 : m_values.front();
        if (!m_values.empty())
            m_values.pop_front();
        return v;
    }

private:
    std::deque<int> m_values;
};

inline const char *name(Pad::Phase phase)
{
    switch (phase) {
    case Pad::Phase::Closed: return "closed";
    case Pad::Phase::Open: return "open";
    case Pad::Phase::Marked: return "marked";
    case Pad::Phase::Revealed: return "revealed";
    }
    return "?";
}

// Facts keep the order of the add() calls, so a test that compares the whole line depends on that
// order. Values go in unescaped: a space inside a text looks like the space between two facts.
inline QString snapshot(const Lesson &l)
{
    QStringList facts;
    const auto add = [&](const QString &key, const QString &value) { facts << key + '=' + value; };
    add("minute", QString::number(l.minute()));
    add("position", QString::number(l.scrollPosition()));
    // Tests whether there is a row, not its value: row 0 prints as "0", no row as "-".
    add("row", l.pressedRow() ? QString::number(*l.pressedRow()) : "-");
    add("lang", l.language() == TextLanguage::Chinese ? "zh" : "en");
    add("mode", l.mode() == Mode::Both ? "both" : l.mode() == Mode::Only12 ? "12" : "24");
    add("ruler", l.rulerShown() ? "shown" : "covered");
    add("locked", l.questionLocks() ? "yes" : "no");
    add("ask", l.askShown() ? "shown" : "hidden");
    add("arrow", l.arrow() == Arrow::None ? "none" : l.arrow() == Arrow::ToRight ? "right" : "left");
    add("banner", l.bannerShown() ? "shown" : "hidden");
    for (const auto &[side, n] : {std::pair{"12", Notation::Twelve}, std::pair{"24", Notation::TwentyFour}}) {
        const Pad &p = l.pad(n);
        add(QString("pad") + side, name(p.phase()));
        add(QString("answer") + side, QString::fromStdString(p.answer));
        add(QString("mark") + side, p.mark == Mark::None ? "none" : p.mark == Mark::Tick ? "tick" : "cross");
        add(QString("tint") + side, p.text == Tint::Plain ? "plain" : p.text == Tint::Right ? "right" : "wrong");
        // hintWords counts only while the hint is shown; a hidden hint reads "hidden" whatever it
        // holds.
        add(QString("hint") + side, !p.hintShown ? "hidden" : p.hintWords ? "words" : "empty");
        add(QString("text") + side, QString::fromStdString(l.text(n)));
    }
    QStringList running;
    const std::pair<const char *, Timer> timers[] = {
        {"close12", Timer::Close12}, {"close24", Timer::Close24}, {"hint", Timer::Hint}, {"banner", Timer::Banner}};
    // Running timers are listed in the table's order, not the order they started in:
    // "close12,banner", never the reverse.
    for (const auto &[key, timer] : timers) {
        if (l.timerRunning(timer))
            running << key;
    }
    add("timers", running.isEmpty() ? "-" : running.join(','));
    add("listen", l.listening() ? "on" : "off");
    add("card", !l.card() ? "-" : *l.card() == Notation::Twelve ? "12" : "24");
    // What was said, as the window's speaker would say it: how often, and the last.
    add("said", l.sayings() == 0 ? "-"
                : QString::number(l.sayings()) + 'x' + (l.spoken() == Notation::Twelve ? "12" : "24"));
    return facts.join(' ');
}

// Every word but "12" means the 24 pad, a missing one included, so a mistyped pad goes unreported.
inline Notation notation(const QString &word)
{
    return word == "12" ? Notation::Twelve : Notation::TwentyFour;
}

// Runs "action arg...; action arg..." on the lesson. Returns false if an
// action is unknown. "submit" that the lesson refuses (an empty answer)
// records "refused".
inline bool run(Lesson &l, const QString &script, QStringList *notes)
{
    // A trailing ";" is harmless, but one followed by a space leaves a step with no words, which
    // ends as an unknown action.
    for (const QString &step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList w = step.split(' ', Qt::SkipEmptyParts);
        // value() gives an empty string past the end, so a missing argument does not crash:
        // "scroll" alone scrolls to 0.
        const QString &a = w.value(0);
        if (a == "scroll") {
            l.scrollTo(w.value(1).toInt());
        } else if (a == "press") {
            l.pressRuler(w.value(1).toInt());
        } else if (a == "lang") {
            l.chooseLanguage(w.value(1) == "en" ? TextLanguage::English : TextLanguage::Chinese);
        } else if (a == "mode") {
            l.chooseMode(w.value(1) == "both" ? Mode::Both : w.value(1) == "12" ? Mode::Only12 : Mode::Only24);
        } else if (a == "ruler") {
            l.showRuler(w.value(1) == "on");
        } else if (a == "ask") { // ask MINUTE DIRECTION [LANGUAGE]: the draws
            // "ask 75 1" queues 75, then 1; a third draw would get 0. A word that is not a number
            // also becomes 0.
            std::deque<int> draws;
            for (int i = 1; i < w.size(); ++i)
                draws.push_back(w[i].toInt());
            Draws random(draws);
            l.ask(random);
        } else if (a == "type") { // type PAD TILE TILE ...: a tile by its text ("12" is two)
            // Presses the tile whose text is exactly this, or returns false with the lesson
            // untouched.
            const auto press = [&](const QString &text) {
                const auto tile = std::find_if(exercise::Tiles.begin(), exercise::Tiles.end(), [&](exercise::Tile t) {
                    return exercise::tileText(t) == text.toStdString();
                });
                if (tile == exercise::Tiles.end())
                    return false;
                l.press(notation(w[1]), *tile);
                return true;
            };
            // The whole word is tried first, so that a tile with a longer text is not split into
            // characters. w[1] is safe to read in press(), since this loop runs only with three
            // words or more.
            for (int i = 2; i < w.size(); ++i) {
                if (press(w[i]))
                    continue;
                for (const QChar c : std::as_const(w[i])) {
                    // The note names the whole word, once for each character without a tile; the
                    // other characters are still pressed.
                    if (!press(c))
                        *notes << "no tile " + w[i];
                }
            }
        } else if (a == "del") { // del [PAD]
            l.press(notation(w.value(1, QStringLiteral("24"))), exercise::Tile::Delete);
        } else if (a == "submit") {
            // A refusal is only noted, and the steps after it still run.
            if (!l.submit(notation(w.value(1))))
                *notes << "refused";
        } else if (a == "cancel") {
            l.cancel(notation(w.value(1)));
        } else if (a == "reveal") {
            l.reveal(notation(w.value(1)));
        } else if (a == "end") {
            const QString t = w.value(1);
            // Ends the timer without asking whether it is running. Any name but these three ends
            // the banner's.
            l.timerEnded(t == "close12" ? Timer::Close12 : t == "close24" ? Timer::Close24
                         : t == "hint"  ? Timer::Hint : Timer::Banner);
        } else if (a == "reactivated") {
            l.reactivated();
        } else if (a == "voice") { // voice zh|en on|off
            l.setVoice(w.value(1) == "en" ? TextLanguage::English : TextLanguage::Chinese, w.value(2) == "on");
        } else if (a == "voices") { // both voices there
            l.setVoice(TextLanguage::Chinese, true);
            l.setVoice(TextLanguage::English, true);
        } else if (a == "listen") {
            l.listenToQuestions(w.value(1) == "on");
        } else if (a == "say") {
            l.say(notation(w.value(1)));
        } else {
            // The steps before this one have already changed the lesson; those after it are not
            // run.
            return false;
        }
    }
    return true;
}

} // namespace lessonscript
