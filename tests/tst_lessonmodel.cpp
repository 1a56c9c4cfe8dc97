// The lesson without its window: sequences of what users and timers do, and
// the state they leave. Each row is a script of actions and the facts that
// must hold after it; a fact is "key=value" as snapshot() writes it.
#include "announcement.h"
#include "lessonscript.h"

#include <QTest>

using namespace lesson;

using namespace lessonscript;

// Drives the lesson model with short scripts and checks the state, the timer starts and the words
// meant for a screen reader. Each row, and each combination in the last test, begins with a Lesson
// of its own, so no result depends on the one before. The script runner turns the text into
// actions on that Lesson and collects notes such as "refused". State tests then search the
// snapshot for facts, while announcement tests copy the Lesson before the last step and compare
// the copy with the result. No clock runs here: a timer ends when a script says "end".
class LessonModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name without it, and runs the
    // latter once for each row. Renaming one of the two breaks the pair.
    void sequences_data();
    void sequences();
    void timersStartAfresh();
    void announcements_data();
    void announcements();
    void coveredTimesAreNeverSaid();
};

// Rows name only the facts they care about; a key left out is not checked. Within a fact there can
// be no space, because both the facts and the snapshot are split at spaces.
void LessonModelTest::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("facts");

    // Browsing.
    QTest::newRow("start") << ""
        << "minute=0 position=0 row=- lang=zh mode=both ruler=shown locked=no ask=hidden arrow=none "
           "banner=shown pad12=closed pad24=closed answer12=? answer24=? mark12=none tint12=plain "
           "hint12=hidden text12=上午12時0分 text24=00:00 timers=banner";
    // 545 is 9 × 60 + 5, so both notations must show five past nine. The banner goes at the first
    // scroll, though its timer is not stopped by that; a later row relies on this.
    QTest::newRow("scroll writes both texts, banner goes")
        << "scroll 545" << "minute=545 position=545 text12=上午9時5分 text24=09:05 banner=hidden";
    // Minute 1440 ends the day and is written like minute 0, so the text alone cannot tell the two
    // midnights apart. The minute itself stays 1440, as the row pressing below 24:00 shows.
    QTest::newRow("closing midnight") << "scroll 1440" << "text12=上午12時0分 text24=00:00";
    // The pressed row and the minute differ: 1338 gives 1305, which is 33 less. Position stays
    // 100, since a press moves the box and not the scroll bar.
    QTest::newRow("press picks the mark above, scroll bar stays")
        << "scroll 100; press 1338" << "minute=1305 position=100 row=1338";
    // With the same difference of 33, row 25 would give -8, so the minute is held at 0 while row
    // keeps the place that was pressed.
    QTest::newRow("press above 00:00 is limited to the day") << "press 25" << "minute=0 row=25";
    // Here 1477 less 33 is 1444, past the end, and the minute is held at 1440.
    QTest::newRow("press below 24:00 is limited to the day") << "press 1477" << "minute=1440 text24=00:00";
    QTest::newRow("press leaves the banner") << "press 100" << "banner=shown";
    // Scrolling to 101 takes the minute from the scroll bar again and clears the row, so a pressed
    // place does not outlive the next scroll.
    QTest::newRow("scroll after a press puts the box back") << "scroll 100; press 330; scroll 101"
        << "minute=101 row=-";
    QTest::newRow("English") << "scroll 545; lang en" << "lang=en text12=9:05a.m. text24=09:05";

    // Display modes and the reveal.
    QTest::newRow("only 12 covers the 24") << "mode 12" << "pad12=closed pad24=open";
    // A mode names the notation that stays readable; the pad opens over the other one. "mode 12"
    // therefore goes with pad24 and "mode 24" with pad12.
    QTest::newRow("only 24 covers the 12") << "mode 24" << "pad12=open pad24=closed";
    QTest::newRow("reveal turns the text red") << "mode 12; reveal 24" << "pad24=closed tint24=wrong";
    QTest::newRow("a move covers it again, navy") << "mode 12; reveal 24; scroll 5" << "pad24=open tint24=plain";
    // Choosing the current mode must not count as a change. Otherwise the pad would open again
    // over the text just revealed and the red tint would be lost.
    QTest::newRow("the chosen mode again changes nothing")
        << "mode 12; reveal 24; mode 12" << "pad24=closed tint24=wrong";
    QTest::newRow("the chosen language again changes nothing")
        << "mode 12; reveal 24; lang zh" << "pad24=closed tint24=wrong";
    // Unlike the row above, this is a real change: the texts are written anew, which closes the
    // reveal and covers the 24-hour text again, although that text is the same in both languages.
    QTest::newRow("another language writes the texts out again")
        << "mode 12; reveal 24; lang en" << "pad24=open tint24=plain";
    QTest::newRow("reveal of a closed 24-hour pad (the ruler's cover)") << "reveal 24" << "pad24=closed tint24=wrong";
    // A question locks the language and the ruler but not the mode. After "mode both" the pads are
    // closed while the question is still on, hence locked=yes and the arrow.
    QTest::newRow("both shows both, also during a question")
        << "ask 60 0; mode both" << "pad12=closed pad24=closed locked=yes arrow=right";
    QTest::newRow("ruler off and on") << "ruler off" << "ruler=covered";

    // Questions.
    QTest::newRow("question for the 24-hour answer")
        << "scroll 3; lang en; ask 545 0"
        << "minute=545 position=545 mode=12 pad24=open pad12=closed arrow=right lang=en locked=yes "
           "ruler=covered ask=hidden banner=hidden answer24=? timers=banner";
    // The numbers after ask are the minute, the direction and the language. Direction 0 wants the
    // 24-hour answer, 1 the 12-hour one; 750 is 12:30, so the 24-hour text is given and pad12
    // opens. The earlier row with direction 0 has no language number and keeps the lesson's
    // language.
    QTest::newRow("question for the 12-hour answer in English")
        << "ask 750 1 1" << "minute=750 mode=24 pad12=open arrow=left lang=en text12=12:30p.m.";
    QTest::newRow("question for the 12-hour answer in Chinese")
        << "lang en; ask 1439 1 0" << "lang=zh text12=下午11時59分 pad12=open";
    // Both actions are ignored without a note. If either left one, the row would fail, since notes
    // are accepted only where "refused" is expected.
    QTest::newRow("a question locks the language and the ruler")
        << "ask 60 0; lang en; ruler on" << "lang=zh ruler=covered";
    QTest::newRow("a question with the ruler already covered") << "ruler off; ask 60 0" << "ruler=covered";

    // Answers.
    QTest::newRow("tiles append after the first")
        << "ask 545 0; type 24 0 9 : 0 5" << "answer24=09:05 pad24=open";
    QTest::newRow("right answer")
        << "ask 545 0; type 24 0 9 : 0 5; submit 24"
        << "pad24=marked mark24=tick tint24=right hint24=hidden ruler=shown locked=no arrow=none ask=hidden "
           "timers=close24,banner";
    // The minute is right but the answer is padded: 0 9 時 0 5 分 does not match 上午9時5分. The 12-hour
    // text has no leading zeros, while the 24-hour answer needs them. A cross also starts the hint
    // timer, which a tick does not.
    QTest::newRow("wrong answer")
        << "ask 545 1 0; type 12 上午 0 9 時 0 5 分; submit 12"
        << "pad12=marked mark12=cross tint12=wrong hint12=words timers=close12,hint,banner";
    QTest::newRow("English answer")
        << "ask 545 1 1; type 12 9 : 0 5 a.m.; submit 12" << "mark12=tick";
    // A refusal leaves the question exactly as it was: no mark, no countdown, everything still
    // locked. The note "refused" comes from the script runner, not from the snapshot.
    QTest::newRow("empty answer is refused, nothing changes")
        << "ask 545 0; submit 24" << "refused pad24=open locked=yes ruler=covered arrow=right timers=banner";
    // The refused submit is part of the check: it shows that pad12 holds nothing to mark after
    // DEL, not merely that the shown answer looks empty.
    QTest::newRow("DEL empties both pads")
        << "mode 24; type 12 上午; type 24 1; del; submit 12" << "refused answer12=? answer24=?";
    QTest::newRow("DEL on the 12-hour pad empties the 24-hour one too")
        << "mode 24; type 12 上午; type 24 1; del 12; submit 24" << "refused answer12=? answer24=?";
    // The mark and the answer's result outlast the countdown; only the pad changes, from marked to
    // revealed. The hint has its own timer, which is still running at this point.
    QTest::newRow("the pad closes when its timer ends")
        << "ask 545 0; type 24 1; submit 24; end close24"
        << "pad24=revealed mark24=cross tint24=wrong hint24=words ask=shown arrow=none timers=hint,banner";
    QTest::newRow("the hint's words go when its timer ends")
        << "ask 545 0; type 24 1; submit 24; end close24; end hint" << "hint24=empty timers=banner";
    // The hint timer ends before the second question, so the words are already gone when the next
    // wrong answer is marked. They must come back rather than stay empty.
    QTest::newRow("a later wrong answer brings the words back")
        << "ask 545 0; type 24 1; submit 24; end hint; ask 5 0; type 24 2; submit 24" << "hint24=words";
    QTest::newRow("cancel")
        << "ask 545 0; type 24 1; cancel 24"
        << "pad24=closed answer24=? mark24=none tint24=plain ask=shown ruler=shown locked=no arrow=none";
    // A move covers the text again in this mode, but the pad keeps its marked form because nothing
    // has cleared its mark. Only a new question opens it whole, as the next row shows.
    QTest::newRow("a marked pad reopened by its mode stays cut off")
        << "mode 12; type 24 1; submit 24; end close24; scroll 7" << "pad24=marked";
    QTest::newRow("the next question opens it whole")
        << "mode 12; type 24 1; submit 24; end close24; ask 7 0" << "pad24=open mark24=none";
    // 600 is 10:00, so the text follows the move while the pad stays marked. The red or green tint
    // belonged to the earlier time and must not colour the new one.
    QTest::newRow("a move while marked rewrites the texts in navy")
        << "ask 545 0; type 24 1; submit 24; scroll 600" << "tint24=plain text24=10:00 pad24=marked";
    // A reveal is not an answer: the question button stays hidden and the lock stays on. Cancel,
    // by contrast, ends the question.
    QTest::newRow("reveal during a question keeps it locked")
        << "ask 545 0; reveal 24" << "pad24=closed tint24=wrong locked=yes arrow=right ask=hidden";
    QTest::newRow("coming back to the window clears the marks only")
        << "ask 545 0; type 24 1; submit 24; reactivated" << "mark24=none tint24=wrong pad24=marked";

    // Orders that matter.
    QTest::newRow("new question while a pad is marked stops its countdown")
        << "ask 545 0; type 24 1; submit 24; ask 60 0; end close24"
        << "pad24=open answer24=? mark24=none hint24=hidden ask=hidden arrow=right timers=banner";
    // Direction 0 covers the 24-hour text, so pad12, marked a moment ago, must be closed. Were its
    // countdown left running, its end would act on the new question.
    QTest::newRow("new question stops the other pad's countdown too")
        << "mode 24; type 12 1; submit 12; ask 60 0; end close12" << "pad24=open pad12=closed arrow=right";
    // The countdown of pad12 goes on through the change of mode and the cancel on the other pad.
    // When it ends, pad12 keeps its answer and cross, and pad24 stays closed.
    QTest::newRow("a timer ending after a cancel closes its own pad only")
        << "mode 24; type 12 1; submit 12; mode 12; type 24 2; cancel 24; end close12"
        << "pad12=revealed pad24=closed ask=shown answer12=1 mark12=cross";
    QTest::newRow("language change with a pad open keeps its answer")
        << "mode 24; type 12 上午; lang en" << "pad12=open answer12=上午 text12=12:00a.m.";
    // The first 12 names the pad and the second begins the answer. At minute 0 the Chinese text is
    // 上午12時0分, so 12:00a.m. is right only because marking uses the language at the moment of
    // submit.
    QTest::newRow("... and marks it against the new language")
        << "mode 24; type 12 12 : 0 0 a.m.; lang en; submit 12" << "mark12=tick";
    // The scroll has already hidden the banner, so the end of its timer has nothing left to hide.
    // "timers=-" means that none is running.
    QTest::newRow("banner timer after a scroll only stops") << "scroll 1; end banner" << "banner=hidden timers=-";
    QTest::newRow("banner timer hides the banner") << "end banner" << "banner=hidden timers=-";

    // Listening questions.
    QTest::newRow("the switch is off at the start, nothing said") << "voices" << "listen=off card=- said=-";
    // Without a voice, "listen on" has no effect and leaves no note, and the question that follows
    // is read as usual with its pad open.
    QTest::newRow("no voice: the switch stays off") << "listen on; ask 545 0" << "listen=off card=- said=- pad24=open";
    QTest::newRow("no voice for the lesson's language") << "voice en on; listen on" << "listen=off";
    QTest::newRow("a question without the switch is read, not said")
        << "voices; ask 545 0" << "card=- said=- mode=12 pad24=open";
    // The value 1x12 is the number of sayings so far and the notation said last. The card lies
    // over the given 12-hour text, which is still written beneath it, and the pad lies over the
    // asked one.
    QTest::newRow("a listening question covers the given text and says it once")
        << "voices; listen on; ask 545 0"
        << "listen=on card=12 said=1x12 pad24=open pad12=closed arrow=right locked=yes ruler=covered "
           "text12=上午9時5分";
    QTest::newRow("... for a 12-hour answer the 24-hour text")
        << "voices; listen on; ask 750 1 1" << "card=24 said=1x24 pad12=open lang=en";
    // One saying comes from the question and one from each "say 12", which makes three.
    QTest::newRow("replay says the given text again") << "voices; listen on; ask 545 0; say 12; say 12"
                                                      << "said=3x12 card=12";
    QTest::newRow("the asked text is never said") << "voices; listen on; ask 545 0; say 24" << "said=1x12";
    QTest::newRow("the switch is locked during a question")
        << "voices; listen on; ask 545 0; listen off" << "listen=on";
    QTest::newRow("... and cannot be turned on during one")
        << "voices; ask 545 0; listen on" << "listen=off";
    QTest::newRow("a right answer shows the given text")
        << "voices; listen on; ask 545 0; type 24 0 9 : 0 5; submit 24" << "card=- mark24=tick said=1x12";
    QTest::newRow("a wrong answer shows it") << "voices; listen on; ask 545 0; type 24 1; submit 24"
                                            << "card=- mark24=cross";
    // A refused answer has not ended the question, so the given time must stay hidden; otherwise
    // pressing submit on an empty pad would be a way to read it.
    QTest::newRow("an empty answer keeps the card")
        << "voices; listen on; ask 545 0; submit 24" << "refused card=12 locked=yes";
    QTest::newRow("cancel shows it") << "voices; listen on; ask 545 0; cancel 24" << "card=- pad24=closed";
    QTest::newRow("a reveal shows both") << "voices; listen on; ask 545 0; reveal 24" << "card=- tint24=wrong";
    QTest::newRow("a mode chosen during the question shows it")
        << "voices; listen on; ask 545 0; mode both" << "card=- pad24=closed";
    // The first question was asked with the switch off, so only the second is counted: 1x12, not
    // 2x12.
    QTest::newRow("the switch on after the answer: the next question is heard")
        << "voices; ask 545 0; cancel 24; listen on; ask 60 0" << "card=12 said=1x12";
    // The count is never set back here: the 1 belongs to the first question, and the second adds
    // nothing.
    QTest::newRow("off again: the next question is read")
        << "voices; listen on; ask 545 0; cancel 24; listen off; ask 60 0" << "card=- said=1x12";
    // The draw asks for English, but only Chinese has a voice, so the lesson's language wins over
    // the draw. Otherwise the card would hide a time that nobody could hear.
    QTest::newRow("asked in a language without a voice: asked in the lesson's")
        << "voice zh on; listen on; ask 750 1 1" << "lang=zh card=24 text12=下午12時30分";
    QTest::newRow("... a question read still asks in the language drawn")
        << "voice zh on; ask 750 1 1" << "lang=en card=-";
    QTest::newRow("a language without a voice turns the switch off")
        << "voice zh on; listen on; lang en" << "listen=off";
    // The lock holds back the pupil, not a lost voice. The switch goes off and the card goes with
    // it, so the question can still be answered by reading.
    QTest::newRow("the voice lost during a question: the given text is read")
        << "voices; listen on; ask 545 0; voice zh off" << "listen=off card=- pad24=open locked=yes";
    QTest::newRow("the other language's voice lost changes nothing")
        << "voices; listen on; ask 545 0; voice en off" << "listen=on card=12";
}

// An unknown action fails the row at once, so a misspelt script cannot pass as one that changes
// nothing.
void LessonModelTest::sequences()
{
    QFETCH(QString, script);
    QFETCH(QString, facts);
    Lesson l;
    QStringList notes;
    QVERIFY2(run(l, script, &notes), qPrintable("unknown action in: " + script));
    const QString state = snapshot(l);
    // Notes and snapshot form one list, so "refused" can be asked for like any other fact. A fact
    // must equal a whole entry: minute=5 is not met by minute=545.
    const QStringList have = (notes + state.split(' '));
    for (const QString &fact : facts.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(have.contains(fact), qPrintable(fact + " not in: " + notes.join(' ') + " " + state));
    // A refusal that the row does not mention is a failure, even when all its facts hold.
    if (!facts.contains("refused"))
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join(' ')));
}

// Each start of a timer is a fresh countdown the window must begin anew, also
// when the timer was running already.
void LessonModelTest::timersStartAfresh()
{
    // The lesson starts at minute 0, whose text is 00:00, so the answers given below are wrong.
    // That matters because a right answer would not start the hint timer.
    Lesson l;
    l.chooseMode(Mode::Only12);
    l.press(Notation::TwentyFour, exercise::Tile::Digit1);
    QVERIFY(l.submit(Notation::TwentyFour));
    // The counts are taken after the first submit and compared as differences, so the test does
    // not depend on where counting begins.
    const unsigned close = l.timerStarts(Timer::Close24), hint = l.timerStarts(Timer::Hint);
    // Going to the other mode and back is needed, since choosing the same mode again changes
    // nothing. No timer is ended in between, so the second submit meets a countdown still under
    // way and must add one start all the same.
    l.chooseMode(Mode::Only24);
    l.chooseMode(Mode::Only12); // the marked pad in view again
    l.press(Notation::TwentyFour, exercise::Tile::Digit2);
    QVERIFY(l.submit(Notation::TwentyFour));
    QCOMPARE(l.timerStarts(Timer::Close24), close + 1);
    QCOMPARE(l.timerStarts(Timer::Hint), hint + 1);
    QVERIFY(l.timerRunning(Timer::Close24));
}

// "before" leads up to the situation, "step" is the one action listened to, and "said" is the
// whole text expected. An empty "said" means the reader must be told nothing.
void LessonModelTest::announcements_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("said");

    // Browsing: the texts in view, as the window shows them.
    QTest::newRow("scroll") << "" << "scroll 2" << "上午12時2分，00:02";
    QTest::newRow("press on the ruler") << "" << "press 1338" << "下午9時45分，21:45";
    QTest::newRow("the same minute again") << "scroll 5" << "scroll 5" << "";
    QTest::newRow("scroll with the 24-hour text covered") << "mode 12" << "scroll 545" << "上午9時5分";
    QTest::newRow("scroll with the 12-hour text covered") << "mode 24" << "scroll 545" << "09:05";
    // Only the 12-hour text differs between languages, so 09:30 is not repeated. With that text
    // under a pad, as in the next row, nothing is left to say.
    QTest::newRow("language") << "scroll 570" << "lang en" << "9:30a.m.";
    QTest::newRow("language with its text covered") << "scroll 570; mode 24" << "lang en" << "";
    QTest::newRow("ruler switch") << "" << "ruler off" << "";
    QTest::newRow("banner") << "" << "end banner" << "";

    // Pads opening: the time given, the prompt, what is asked.
    QTest::newRow("only 12") << "scroll 570" << "mode 12" << "上午9時30分，請輸入答案，24小時制";
    QTest::newRow("only 24") << "scroll 570; lang en" << "mode 24" << "09:30，請輸入答案，12小時制";
    QTest::newRow("one pad to the other") << "scroll 570; mode 12" << "mode 24" << "09:30，請輸入答案，12小時制";
    // The kept answer comes last, after the time given, the prompt and what is asked, so the pupil
    // hears how far it had got.
    QTest::newRow("a pad opens with the answer it kept")
        << "scroll 570; mode 12; type 24 0 9; mode both" << "mode 12" << "上午9時30分，請輸入答案，24小時制，09";
    QTest::newRow("both again") << "scroll 570; mode 12" << "mode both" << "09:30";
    QTest::newRow("question") << "" << "ask 570 0" << "上午9時30分，請輸入答案，24小時制";
    QTest::newRow("question on the pad already open") << "mode 12" << "ask 570 0" << "上午9時30分，請輸入答案，24小時制";
    QTest::newRow("question for the 12-hour text in English") << "" << "ask 1290 1 1" << "21:30，請輸入答案，12小時制";

    // The answer as it is built.
    QTest::newRow("first tile") << "ask 570 0" << "type 24 0" << "0";
    QTest::newRow("more tiles") << "ask 570 0; type 24 0" << "type 24 9" << "09";
    QTest::newRow("12-hour tiles") << "ask 1290 1 0" << "type 12 下午" << "下午";
    // An emptied answer is told by the prompt, since an empty text would be silence. DEL on an
    // answer that is already empty changes nothing and so says nothing.
    QTest::newRow("DEL") << "ask 570 0; type 24 0 9" << "del" << "請輸入答案";
    QTest::newRow("DEL on an empty answer") << "ask 570 0" << "del" << "";

    // Marking, and the texts that come into view after it.
    QTest::newRow("right") << "ask 570 0; type 24 0 9 : 3 0" << "submit 24" << "正確";
    QTest::newRow("wrong") << "ask 570 0; type 24 0" << "submit 24" << "錯誤";
    QTest::newRow("empty answer refused") << "ask 570 0" << "submit 24" << "";
    QTest::newRow("closed after a right answer") << "ask 570 0; type 24 0 9 : 3 0; submit 24" << "end close24"
                                                 << "09:30";
    // The words 正確答案： are put before the text only after a cross. A tick, a reveal and a cancel
    // give the bare time.
    QTest::newRow("closed after a wrong answer") << "ask 570 0; type 24 0; submit 24" << "end close24"
                                                 << "正確答案：09:30";
    QTest::newRow("the hint's words go") << "ask 570 0; type 24 0; submit 24; end close24" << "end hint" << "";
    QTest::newRow("a marked pad in view again") << "mode 12; type 24 1; submit 24; mode both" << "mode 12" << "錯誤";
    QTest::newRow("marks go") << "mode 12; type 24 1; submit 24" << "reactivated" << "";

    // Reveal and cancel: the text that came into view.
    QTest::newRow("reveal") << "ask 570 0" << "reveal 24" << "09:30";
    QTest::newRow("reveal of the 12-hour text") << "ask 1290 1 0" << "reveal 12" << "下午9時30分";
    QTest::newRow("cancel") << "ask 570 0; type 24 0" << "cancel 24" << "09:30";

    // Listening questions: the card is told, its time is heard from the program.
    QTest::newRow("listening question") << "voices; listen on" << "ask 570 0" << "請聽題，請輸入答案，24小時制";
    QTest::newRow("listening question for the 12-hour text")
        << "voices; listen on" << "ask 1290 1 1" << "請聽題，請輸入答案，12小時制";
    QTest::newRow("replay") << "voices; listen on; ask 570 0" << "say 12" << "";
    // The mark comes first and then the time the card was hiding. The asked time is still under
    // its pad and must wait for the countdown.
    QTest::newRow("the card goes after an answer")
        << "voices; listen on; ask 570 0; type 24 0 9 : 3 0" << "submit 24" << "正確，上午9時30分";
    QTest::newRow("the card goes at a cancel") << "voices; listen on; ask 570 0" << "cancel 24"
                                               << "上午9時30分，09:30";
}

// The expected text is compared whole, so extra words or another order fail too.
void LessonModelTest::announcements()
{
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(QString, said);
    Lesson l;
    QStringList notes;
    QVERIFY(run(l, before, &notes));
    // This must be a full copy taken between the two scripts. What "before" changed is then the
    // same on both sides, and only the step makes a difference.
    const Lesson was = l;
    QVERIFY(run(l, step, &notes));
    QCOMPARE(QString::fromStdString(announcement(was, l)), said);
}

// Whatever brings a pad or a listening card into view, the time under it is
// not among what a reader is told; only the pupil's own answer may match it.
// A time under a pad is never given to the speaker either.
void LessonModelTest::coveredTimesAreNeverSaid()
{
    // Returns an empty text when nothing covered is told, otherwise a sentence naming the script
    // and the time.
    const auto check = [](const Lesson &was, const Lesson &l, const QString &what) {
        const QStringList parts = QString::fromStdString(announcement(was, l)).split(u'，');
        for (Notation n : {Notation::Twelve, Notation::TwentyFour}) {
            // A notation counts as covered under an open pad or under the card; during a listening
            // question both are.
            if (!l.pad(n).open && l.card() != n)
                continue;
            const QString covered = QString::fromStdString(l.text(n));
            for (const QString &part : parts) {
                // Comparing the end of a part also catches a time behind a label, as in
                // 正確答案：09:30, yet 11:05a.m. does not count as 11:05. The pupil's own answer is let
                // through, because it may happen to be right.
                if (part.endsWith(covered) && part != QString::fromStdString(l.pad(n).answer))
                    return QString("%1 says the covered %2 (%3)").arg(what, covered, parts.join(u'，'));
            }
        }
        return QString();
    };
    // Steps of 7 keep the run short, and since 7 and 60 share no factor, the minutes past the hour
    // still take every value from 0 to 59 over the day.
    for (int minute = 0; minute <= DayEnd; minute += 7) {
        for (const char *setup : {"", "mode 12", "mode 24", "lang en; mode 12", "lang en; mode 24",
                                  "voices; listen on", "voices; listen on; lang en",
                                  "voices; listen on; ask 300 0", "voices; listen on; ask 900 1 1"}) {
            // The 9 set-ups and 11 steps make 99 combinations for each minute. The press adds 40
            // so that minute 0 falls on row 40, which gives 7, clear of the rows held at 0.
            for (const QString &step : {QString("ask %1 0").arg(minute), QString("ask %1 1 0").arg(minute),
                                        QString("ask %1 1 1").arg(minute), QString("scroll %1").arg(minute),
                                        QString("press %1").arg(minute + 40), QString("lang en"), QString("lang zh"),
                                        QString("mode 12"), QString("mode 24"), QString("say 12"),
                                        QString("say 24")}) {
                // A fresh Lesson for each combination keeps an answer, a mark or a lock from
                // reaching the next one.
                Lesson l;
                QStringList notes;
                run(l, setup, &notes);
                const Lesson was = l;
                run(l, step, &notes);
                const QString fault = check(was, l, QString(setup) + "; " + step);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
                // Nor is it ever given to the speaker.
                if (l.sayings() != was.sayings())
                    QVERIFY2(!l.pad(l.spoken()).open, qPrintable(QString(setup) + "; " + step + " said an answer"));
            }
        }
    }
}

// No application object is created: the model needs neither a window nor an event loop, since its
// timers are ended by the scripts.
QTEST_APPLESS_MAIN(LessonModelTest)
#include "tst_lessonmodel.moc"
