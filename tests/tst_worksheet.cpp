// The worksheet's questions without a page: what each choice draws, the
// same sheet for the same seed, no question twice, and the day's edges.
#include "worksheet.h"

#include <QTest>
#include <set>

using namespace worksheet;
using exercise::Direction;

// Makes Options known to Qt's meta-types, so that a test table can hold it as a column and QFETCH
// can give it back.
Q_DECLARE_METATYPE(worksheet::Options)

class WorksheetTest : public QObject
{
    Q_OBJECT

private slots:
    void choicesShapeTheQuestions_data();
    void choicesShapeTheQuestions();
    void sameSeedSameSheet();
    void edgesAreOnTheSheet_data();
    void edgesAreOnTheSheet();
    void tooFewQuestionsForTheChoices();
    void answersAreTheOtherNotation();
    void namesOnTheCommandLine();
};

namespace {

Options options(int questions, Kind kind, Languages languages, Minutes minutes, bool edges = false)
{
    return Options{questions, kind, languages, minutes, edges};
}

} // namespace

void WorksheetTest::choicesShapeTheQuestions_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("step");   // every minute a multiple of it
    QTest::addColumn<bool>("asks24"); // some questions ask the 24-hour text
    QTest::addColumn<bool>("asks12");
    QTest::addColumn<bool>("chinese"); // some 12-hour texts in Chinese
    QTest::addColumn<bool>("english");

    // The defaults ask in both directions but write 12-hour texts in Chinese alone, so an English
    // one here fails the row.
    QTest::newRow("defaults") << Options{} << 5 << true << true << true << false;
    QTest::newRow("12 to 24, on the hour") << options(10, Kind::To24, Languages::Chinese, Minutes::Hour) << 60 << true
                                           << false << true << false;
    // With 24 to 12 the 12-hour text is the answer, not the given one, so English is still
    // expected to be seen.
    QTest::newRow("24 to 12 in English, any minute")
        << options(30, Kind::To12, Languages::English, Minutes::Any) << 1 << false << true << false << true;
    QTest::newRow("mixed, both languages") << options(30, Kind::Mixed, Languages::Both, Minutes::Five) << 5 << true
                                           << true << true << true;
}

// The flags gather over all 20 seeds and are compared at the end: a mixed sheet need not show both
// kinds at once, while a flag expected false fails if even one question in any sheet sets it.
void WorksheetTest::choicesShapeTheQuestions()
{
    QFETCH(Options, options);
    QFETCH(int, step);
    QFETCH(bool, asks24);
    QFETCH(bool, asks12);
    QFETCH(bool, chinese);
    QFETCH(bool, english);
    bool saw24 = false, saw12 = false, sawChinese = false, sawEnglish = false;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const std::vector<Question> sheet = draw(options, seed);
        QCOMPARE(int(sheet.size()), options.questions);
        std::set<std::string> given;
        for (const Question &q : sheet) {
            QVERIFY(q.minute >= 0 && q.minute < 1440);
            QCOMPARE(q.minute % step, 0);
            // The answer is part of the key because one given time can be two questions: 23:59 may
            // ask for the Chinese or the English text. A repeat makes insert return false.
            QVERIFY2(given.insert(q.given() + "|" + q.answer()).second, q.given().c_str());
            (q.direction == Direction::Ask24 ? saw24 : saw12) = true;
            (q.language == TextLanguage::Chinese ? sawChinese : sawEnglish) = true;
        }
    }
    QCOMPARE(saw24, asks24);
    QCOMPARE(saw12, asks12);
    QCOMPARE(sawChinese, chinese);
    QCOMPARE(sawEnglish, english);
}

void WorksheetTest::sameSeedSameSheet()
{
    const Options o = options(30, Kind::Mixed, Languages::Both, Minutes::Any, true);
    QVERIFY(draw(o, 12345) == draw(o, 12345));
    QVERIFY(draw(o, 12345) != draw(o, 12346));
    // The numbers the engine gives are the same everywhere: one sheet, written down.
    const std::vector<Question> sheet = draw(Options{}, 7);
    // Four texts are enough to notice a changed order of random draws, which the equality checks
    // above cannot see.
    QStringList first;
    for (std::size_t i = 0; i < 4; ++i)
        first << QString::fromStdString(sheet[i].given());
    QCOMPARE(first.join(u' '), QStringLiteral("下午10時5分 下午5時5分 19:05 上午10時50分"));
}

void WorksheetTest::edgesAreOnTheSheet_data()
{
    QTest::addColumn<Minutes>("minutes");
    // On the hour there is no time from 1 to 59 minutes past, so only midnight and noon can be
    // asked for there.
    QTest::addColumn<int>("edges"); // how many of the day's edges a sheet must hold
    QTest::newRow("on the hour: midnight and noon") << Minutes::Hour << 2;
    QTest::newRow("every 5 minutes: and a 12:xx in each half") << Minutes::Five << 4;
    QTest::newRow("any minute") << Minutes::Any << 4;
}

void WorksheetTest::edgesAreOnTheSheet()
{
    QFETCH(Minutes, minutes);
    QFETCH(int, edges);
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const std::vector<Question> sheet = draw(options(10, Kind::Mixed, Languages::Both, minutes, true), seed);
        bool midnight = false, noon = false, morning = false, afternoon = false;
        for (const Question &q : sheet) {
            midnight |= q.minute == 0;
            noon |= q.minute == 720;
            // Strict comparisons keep midnight and noon out of these two: with 5-minute steps
            // 00:05 (5) and 12:05 (725) count, 0 and 720 do not.
            morning |= q.minute > 0 && q.minute < 60;
            afternoon |= q.minute > 720 && q.minute < 780;
        }
        QVERIFY(midnight && noon);
        if (edges == 4)
            QVERIFY2(morning && afternoon, qPrintable(QString::number(seed)));
    }
}

// On the hour, one kind and one language: 24 different questions, not 30.
void WorksheetTest::tooFewQuestionsForTheChoices()
{
    const Options o = options(30, Kind::To24, Languages::Chinese, Minutes::Hour);
    // 24 hours times one kind and one language; the mixed choice further down gives 24 x 2 x 2 =
    // 96.
    QCOMPARE(distinctQuestions(o), 24);
    const std::vector<Question> sheet = draw(o, 1);
    // Asked for 30, draw stops at the 24 there are, neither repeating one nor running on.
    QCOMPARE(int(sheet.size()), 24);
    QCOMPARE(distinctQuestions(options(30, Kind::Mixed, Languages::Both, Minutes::Hour)), 96);
}

void WorksheetTest::answersAreTheOtherNotation()
{
    // 545 is 9 x 60 + 5. The Chinese text leaves hour and minute unpadded, the 24-hour text pads
    // both to two digits.
    const Question morning{545, Direction::Ask24, TextLanguage::Chinese};
    QCOMPARE(morning.given(), std::string("上午9時5分"));
    QCOMPARE(morning.answer(), std::string("09:05"));
    const Question evening{1439, Direction::Ask12, TextLanguage::English};
    QCOMPARE(evening.given(), std::string("23:59"));
    QCOMPARE(evening.answer(), std::string("11:59p.m."));
}

void WorksheetTest::namesOnTheCommandLine()
{
    // Names must match exactly, capitals included; an unknown one gives an empty optional and not
    // a default.
    QCOMPARE(kindNamed("12to24"), Kind::To24);
    QCOMPARE(kindNamed("24to12"), Kind::To12);
    QCOMPARE(kindNamed("Mixed"), std::nullopt);
    QCOMPARE(languagesNamed("both"), Languages::Both);
    QCOMPARE(languagesNamed("zh-TW"), std::nullopt);
    QCOMPARE(minutesNamed("5"), Minutes::Five);
    QCOMPARE(minutesNamed("15"), std::nullopt);
}

// No application object is made: these tests need neither an event loop nor a window.
QTEST_APPLESS_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
