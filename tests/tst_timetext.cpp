// The time texts the window shows and the exercise marks against.
#include "spokentime.h"
#include "timetext.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Turns a minute of the day into written and spoken text and compares the result with tables of
// worked rows, then with a second reading of the text over a whole day. Qt Test runs a slot once
// for each row of the function that has its name plus "_data"; the two loops over all minutes have
// no table and run once. No slot leaves state for another, so their order does not matter. Minute
// 1440 stands in the tables but not in the loops, because it repeats the texts of minute 0.
class TimeTextTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void everyMinuteHasItsOwnTexts();
    void marginsAreLimitedToTheDay_data();
    void marginsAreLimitedToTheDay();
    void spokenForms_data();
    void spokenForms();
    void everyMinuteIsSpokenAsWritten();
};

void TimeTextTest::workedExamples_data()
{
    // QFETCH looks these columns up by name and type at run time, so a change here must be made in
    // workedExamples() too. A row's values go to the columns by position. The slot is 0 before
    // noon and 1 from noon on.
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text24");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    // Hour 0 is written as 12 in the 12-hour texts. English keeps two digits for the minute,
    // Chinese drops the leading zero: 65 is 1 * 60 + 5, so "01:05", "1:05a.m." and 上午1時5分.
    QTest::newRow("0") << 0 << "00:00" << 0 << "12:00a.m." << u"上午12時0分"_s;
    QTest::newRow("5") << 5 << "00:05" << 0 << "12:05a.m." << u"上午12時5分"_s;
    QTest::newRow("10") << 10 << "00:10" << 0 << "12:10a.m." << u"上午12時10分"_s;
    QTest::newRow("59") << 59 << "00:59" << 0 << "12:59a.m." << u"上午12時59分"_s;
    QTest::newRow("60") << 60 << "01:00" << 0 << "1:00a.m." << u"上午1時0分"_s;
    QTest::newRow("65") << 65 << "01:05" << 0 << "1:05a.m." << u"上午1時5分"_s;
    QTest::newRow("545") << 545 << "09:05" << 0 << "9:05a.m." << u"上午9時5分"_s;
    QTest::newRow("599 last one-digit hour") << 599 << "09:59" << 0 << "9:59a.m." << u"上午9時59分"_s;
    QTest::newRow("600") << 600 << "10:00" << 0 << "10:00a.m." << u"上午10時0分"_s;
    QTest::newRow("609") << 609 << "10:09" << 0 << "10:09a.m." << u"上午10時9分"_s;
    QTest::newRow("660") << 660 << "11:00" << 0 << "11:00a.m." << u"上午11時0分"_s;
    QTest::newRow("719") << 719 << "11:59" << 0 << "11:59a.m." << u"上午11時59分"_s;
    // The half of the day changes at 720, but the hour goes back to 1 only at 780: 719 is
    // 11:59a.m., 720 is 12:00p.m., 779 is 12:59p.m. and 780 is 1:00p.m.
    QTest::newRow("720 noon") << 720 << "12:00" << 1 << "12:00p.m." << u"下午12時0分"_s;
    QTest::newRow("721") << 721 << "12:01" << 1 << "12:01p.m." << u"下午12時1分"_s;
    QTest::newRow("750") << 750 << "12:30" << 1 << "12:30p.m." << u"下午12時30分"_s;
    QTest::newRow("779") << 779 << "12:59" << 1 << "12:59p.m." << u"下午12時59分"_s;
    QTest::newRow("780") << 780 << "13:00" << 1 << "1:00p.m." << u"下午1時0分"_s;
    QTest::newRow("789") << 789 << "13:09" << 1 << "1:09p.m." << u"下午1時9分"_s;
    QTest::newRow("1199") << 1199 << "19:59" << 1 << "7:59p.m." << u"下午7時59分"_s;
    QTest::newRow("1320") << 1320 << "22:00" << 1 << "10:00p.m." << u"下午10時0分"_s;
    QTest::newRow("1380") << 1380 << "23:00" << 1 << "11:00p.m." << u"下午11時0分"_s;
    QTest::newRow("1439") << 1439 << "23:59" << 1 << "11:59p.m." << u"下午11時59分"_s;
    // The end of the day is a valid minute of its own. It reads as 00:00, not 24:00, and its slot
    // is back at 0.
    QTest::newRow("1440 closing midnight") << 1440 << "00:00" << 0 << "12:00a.m." << u"上午12時0分"_s;
}

void TimeTextTest::workedExamples()
{
    QFETCH(int, minute);
    QFETCH(QString, text24);
    QFETCH(int, slot);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QCOMPARE(QString::fromStdString(Time24Text(minute)), text24);
    QCOMPARE(TimeSlotOf(minute), slot);
    QCOMPARE(QString::fromStdString(Time12Text(minute, TextLanguage::English)), english);
    QCOMPARE(QString::fromStdString(Time12Text(minute, TextLanguage::Chinese)), chinese);
}

// Every minute of the day, where the rows above give no example: the 24-hour
// text reads back as its minute, the English and Chinese texts name the same
// hour, minute and half of the day as each other and as the slot, and no two
// minutes share a 12-hour text, so a slip in any hour shows as a repeat.
void TimeTextTest::everyMinuteHasItsOwnTexts()
{
    // The anchors make the whole text match, so stray characters before or after it fail. The hour
    // has no leading zero in either language; the minute has two digits in English, while the
    // Chinese pattern takes 5 but refuses 05.
    static const QRegularExpression english(QStringLiteral("^(1[0-2]|[1-9]):([0-5][0-9])([ap])\\.m\\.$"));
    static const QRegularExpression chinese(u"^(上午|下午)(1[0-2]|[1-9])時([1-5]?[0-9])分$"_s);
    QSet<QString> seenEnglish, seenChinese;
    // Stops before 1440, whose texts equal those of minute 0 and would fail the repeat check
    // below.
    for (int m = 0; m < 1440; ++m) {
        const QString t24 = QString::fromStdString(Time24Text(m));
        // The length comes first because QString::at() needs a valid index. A failed QCOMPARE
        // returns from the function, so the next lines can count on five characters.
        QCOMPARE(t24.size(), 5);
        QCOMPARE(t24.at(2), QChar(':'));
        // For 545 the text is "09:05", which gives 9 * 60 + 5 = 545 again.
        QCOMPARE(t24.left(2).toInt() * 60 + t24.mid(3).toInt(), m);

        const QString en = QString::fromStdString(Time12Text(m, TextLanguage::English));
        const QString zh = QString::fromStdString(Time12Text(m, TextLanguage::Chinese));
        const QRegularExpressionMatch e = english.match(en);
        const QRegularExpressionMatch z = chinese.match(zh);
        QVERIFY2(e.hasMatch(), qPrintable(en));
        QVERIFY2(z.hasMatch(), qPrintable(zh));
        // Both sides have two digits here and compare as text. The Chinese minute below is
        // compared as a number, since 5 there stands for 05.
        QCOMPARE(e.captured(2), t24.mid(3));
        QCOMPARE(z.captured(2), e.captured(1));
        QCOMPARE(z.captured(3).toInt(), e.captured(2).toInt());
        const int slot = TimeSlotOf(m);
        QCOMPARE(e.captured(3), slot ? u"p"_s : u"a"_s);
        QCOMPARE(z.captured(1), slot ? u"下午"_s : u"上午"_s);

        // The English pattern allows 12 hours, 60 minutes and 2 halves, which is 1440 texts, as
        // many as the loop has minutes. Without a repeat each of them is therefore used exactly
        // once; the same count holds for Chinese.
        QVERIFY2(!seenEnglish.contains(en), qPrintable(en));
        QVERIFY2(!seenChinese.contains(zh), qPrintable(zh));
        seenEnglish.insert(en);
        seenChinese.insert(zh);
    }
}

void TimeTextTest::marginsAreLimitedToTheDay_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("limited");
    // Minutes outside 0 to 1440 stop at the nearer end and do not wrap round: 1445 becomes 1440,
    // not 5.
    QTest::newRow("-30 above the ruler") << -30 << 0;
    QTest::newRow("-5") << -5 << 0;
    QTest::newRow("1445 below the ruler") << 1445 << 1440;
    QTest::newRow("1525 last picture row") << 1525 << 1440;
}

void TimeTextTest::marginsAreLimitedToTheDay()
{
    QFETCH(int, minute);
    QFETCH(int, limited);
    QCOMPARE(ClampMinute(minute), limited);
    // The text functions get the unlimited minute here, so they must limit it themselves; a caller
    // need not call ClampMinute() first.
    QCOMPARE(Time24Text(minute), Time24Text(limited));
    QCOMPARE(TimeSlotOf(minute), TimeSlotOf(limited));
    QCOMPARE(Time12Text(minute, TextLanguage::English), Time12Text(limited, TextLanguage::English));
    QCOMPARE(Time12Text(minute, TextLanguage::Chinese), Time12Text(limited, TextLanguage::Chinese));
    // Equal texts alone would not show a minus sign that both calls produced. In C++ a remainder
    // keeps the sign of the dividend, so -5 % 60 is -5 and could reach the text if the minute were
    // not limited.
    QVERIFY(Time24Text(minute).find('-') == std::string::npos);
}

// What the speak buttons say: each row a rule of reading the written text aloud.
void TimeTextTest::spokenForms_data()
{
    // Chinese comes before English here, the other way round from workedExamples_data(). The four
    // texts have one type, so a swapped pair compiles and shows only as a failed comparison.
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("chinese12");
    QTest::addColumn<QString>("english12");
    QTest::addColumn<QString>("chinese24");
    QTest::addColumn<QString>("english24");

    // On the hour, English drops the minute in the 12-hour form and says "hundred" in the 24-hour
    // form, while Chinese says 零分 in both.
    QTest::newRow("opening midnight") << 0 << u"上午十二時零分"_s << "twelve a.m."
                                      << u"零時零分"_s << "zero hundred";
    // A one-digit minute gets "oh" in both English forms, but 零 only in the 24-hour Chinese one,
    // following the written 05.
    QTest::newRow("one-digit minute after midnight") << 5 << u"上午十二時五分"_s << "twelve oh five a.m."
                                                     << u"零時零五分"_s << "zero oh five";
    QTest::newRow("ten past midnight") << 10 << u"上午十二時十分"_s << "twelve ten a.m."
                                       << u"零時十分"_s << "zero ten";
    // Hours 1 to 9 take "oh" in the 24-hour English form, whereas hour 0 is "zero".
    QTest::newRow("one-digit hour on the hour") << 60 << u"上午一時零分"_s << "one a.m."
                                                << u"一時零分"_s << "oh one hundred";
    // The hour two is 二, not 兩, so that the numerals can be turned back into digits by
    // everyMinuteIsSpokenAsWritten().
    QTest::newRow("two as a numeral") << 122 << u"上午二時二分"_s << "two oh two a.m."
                                      << u"二時零二分"_s << "oh two oh two";
    QTest::newRow("nine oh five") << 545 << u"上午九時五分"_s << "nine oh five a.m."
                                  << u"九時零五分"_s << "oh nine oh five";
    QTest::newRow("nine thirty") << 570 << u"上午九時三十分"_s << "nine thirty a.m."
                                 << u"九時三十分"_s << "oh nine thirty";
    QTest::newRow("teens minute") << 614 << u"上午十時十四分"_s << "ten fourteen a.m."
                                  << u"十時十四分"_s << "ten fourteen";
    QTest::newRow("eleven fifty-nine") << 719 << u"上午十一時五十九分"_s << "eleven fifty-nine a.m."
                                       << u"十一時五十九分"_s << "eleven fifty-nine";
    QTest::newRow("noon") << 720 << u"下午十二時零分"_s << "twelve p.m."
                          << u"十二時零分"_s << "twelve hundred";
    QTest::newRow("after noon") << 741 << u"下午十二時二十一分"_s << "twelve twenty-one p.m."
                                << u"十二時二十一分"_s << "twelve twenty-one";
    QTest::newRow("thirteen") << 780 << u"下午一時零分"_s << "one p.m."
                              << u"十三時零分"_s << "thirteen hundred";
    QTest::newRow("twenty on the hour") << 1200 << u"下午八時零分"_s << "eight p.m."
                                        << u"二十時零分"_s << "twenty hundred";
    QTest::newRow("twenty-one thirty") << 1290 << u"下午九時三十分"_s << "nine thirty p.m."
                                       << u"二十一時三十分"_s << "twenty-one thirty";
    QTest::newRow("forty") << 1300 << u"下午九時四十分"_s << "nine forty p.m."
                           << u"二十一時四十分"_s << "twenty-one forty";
    QTest::newRow("last minute of the day") << 1439 << u"下午十一時五十九分"_s << "eleven fifty-nine p.m."
                                            << u"二十三時五十九分"_s << "twenty-three fifty-nine";
    QTest::newRow("closing midnight") << 1440 << u"上午十二時零分"_s << "twelve a.m."
                                      << u"零時零分"_s << "zero hundred";
    // Limited to 1440, this sounds like the closing midnight; the row after it is limited to 0 and
    // sounds the same.
    QTest::newRow("below the ruler") << 1445 << u"上午十二時零分"_s << "twelve a.m."
                                     << u"零時零分"_s << "zero hundred";
    QTest::newRow("above the ruler") << -30 << u"上午十二時零分"_s << "twelve a.m."
                                     << u"零時零分"_s << "zero hundred";
}

void TimeTextTest::spokenForms()
{
    QFETCH(int, minute);
    QFETCH(QString, chinese12);
    QFETCH(QString, english12);
    QFETCH(QString, chinese24);
    QFETCH(QString, english24);
    QCOMPARE(QString::fromStdString(Spoken12Text(minute, TextLanguage::Chinese)), chinese12);
    QCOMPARE(QString::fromStdString(Spoken12Text(minute, TextLanguage::English)), english12);
    QCOMPARE(QString::fromStdString(Spoken24Text(minute, TextLanguage::Chinese)), chinese24);
    QCOMPARE(QString::fromStdString(Spoken24Text(minute, TextLanguage::English)), english24);
}

// Every minute, read back: the Chinese readings turned into digits again give
// the written texts (so every hour and minute has its numerals), and no two
// minutes of a day sound the same in either language.
void TimeTextTest::everyMinuteIsSpokenAsWritten()
{
    // Replaces each unbroken run of Chinese numerals by its number and keeps the text between:
    // 上午九時五分 becomes 上午9時5分.
    const auto numeralsToDigits = [](QString text) {
        static const QRegularExpression number(u"[零一二三四五六七八九十]+"_s);
        // A numeral's position is its value. 十 is not in the list and indexOf() would give -1 for
        // it, so the branches below deal with 十 before the plain digits.
        static const QString digits = u"零一二三四五六七八九"_s;
        QString out;
        qsizetype last = 0;
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString n = m.captured();
            int value = 0;
            // The order of the branches matters. 十 is 10, 十四 is 10 + 4, 二十 is 2 * 10 + 0, 五十九 is 5
            // * 10 + 9, 零五 is 5 and 九 is 9.
            if (n == u"十"_s)
                value = 10;
            else if (n.size() > 1 && n.at(0) == u'十')
                value = 10 + int(digits.indexOf(n.at(1)));
            else if (n.size() > 1 && n.at(1) == u'十')
                value = int(digits.indexOf(n.at(0))) * 10 + (n.size() > 2 ? int(digits.indexOf(n.at(2))) : 0);
            else if (n.size() == 2) // 零五 for a written 05
                value = int(digits.indexOf(n.at(1)));
            else
                value = int(digits.indexOf(n.at(0)));
            // Copies what lies between the previous run and this one, then the number; last marks
            // how far the text has been used.
            out += text.mid(last, m.capturedStart() - last) + QString::number(value);
            last = m.capturedEnd();
        }
        // The text after the last run, such as 分, still has to be added.
        return out + text.mid(last);
    };
    // One set for each entry of spoken[], by the same index, since a repeat counts only within one
    // form and language.
    QSet<QString> heard[4];
    for (int m = 0; m < 1440; ++m) {
        const QString t24 = QString::fromStdString(Time24Text(m));
        QCOMPARE(numeralsToDigits(QString::fromStdString(Spoken12Text(m, TextLanguage::Chinese))),
                 QString::fromStdString(Time12Text(m, TextLanguage::Chinese)));
        // The 24-hour time has no written Chinese form, so the expected text is built from the
        // digits. toInt() drops the leading zeros: "09:05" gives 9時5分, which 九時零五分 must also give.
        QCOMPARE(numeralsToDigits(QString::fromStdString(Spoken24Text(m, TextLanguage::Chinese))),
                 u"%1時%2分"_s.arg(t24.left(2).toInt()).arg(t24.mid(3).toInt()));
        const QString spoken[] = {QString::fromStdString(Spoken12Text(m, TextLanguage::Chinese)),
                                  QString::fromStdString(Spoken12Text(m, TextLanguage::English)),
                                  QString::fromStdString(Spoken24Text(m, TextLanguage::Chinese)),
                                  QString::fromStdString(Spoken24Text(m, TextLanguage::English))};
        // The English readings are not turned back into digits, so in this loop only the repeat
        // check covers them; their wording is held by the rows of spokenForms_data().
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(!heard[i].contains(spoken[i]), qPrintable(spoken[i]));
            heard[i].insert(spoken[i]);
        }
    }
}

// These functions need no application object, so none is made. The moc file is included after the
// class because the class is declared in a source file.
QTEST_APPLESS_MAIN(TimeTextTest)
#include "tst_timetext.moc"
