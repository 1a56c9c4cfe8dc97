// The worksheet as a teacher gets it: `timeruler --worksheet` writes a PDF,
// and poppler's tools read it back as a user's tools would (pdftotext for
// the questions and the key, pdfinfo for the pages, pdffonts for the fonts).
#include "timetext.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// One question as the sheet prints it, and its line in the key.
struct Line
{
    QString given;
    QString asked; // "12" or "24"
    bool english = false;
    QString key;
};

} // namespace

class WorksheetPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetAndKey_data();
    void sheetAndKey();
    void oneSeedWrittenDown();
    void keyIsTheOtherNotationForManySeeds();
    void badChoicesAreRefused_data();
    void badChoicesAreRefused();
    void unwritableFileLeavesNothing_data();
    void unwritableFileLeavesNothing();

private:
    // Writes a sheet with `args` and reads it back.
    QList<Line> sheet(const QStringList &args, int *pages, QString *info, QString *fonts);
    QString expectedKey(const Line &line) const;

    QString m_program;
    QTemporaryDir m_dir;
    QHash<QString, int> m_minutes;
};

void WorksheetPdfTest::initTestCase()
{
    m_program = qEnvironmentVariable("TIMERULER_BIN");
    QVERIFY(QFile::exists(m_program));
    QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "poppler-utils is missing (scripts/deps installs it)");
    for (int m = 0; m < 1440; ++m) {
        m_minutes.insert(QString::fromStdString(Time12Text(m, TextLanguage::Chinese)), m);
        m_minutes.insert(QString::fromStdString(Time12Text(m, TextLanguage::English)), m);
        m_minutes.insert(QString::fromStdString(Time24Text(m)), m);
    }
}

QList<Line> WorksheetPdfTest::sheet(const QStringList &args, int *pages, QString *info, QString *fonts)
{
    const QString pdf = m_dir.filePath(u"sheet.pdf"_s);
    QFile::remove(pdf);
    const Run written = run(m_program, QStringList{u"--worksheet"_s, pdf} + args);
    if (written.status != 0) {
        qWarning("timeruler: %s", qPrintable(written.err));
        return {};
    }
    *info = run(u"pdfinfo"_s, {pdf}).out;
    *fonts = run(u"pdffonts"_s, {pdf}).out;
    const QStringList text = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out.split(u'\f');
    *pages = int(text.size()) - (text.last().trimmed().isEmpty() ? 1 : 0);

    static const QRegularExpression question(u"^\\s*(\\d+)\\.\\s+(\\S+)\\s+寫成(12|24)小時制(.*)$"_s,
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression keyEntry(u"(\\d+)\\.\\s+(\\S+)"_s);
    QList<Line> lines;
    for (const QString &page : text) {
        if (page.contains(u"答案"_s)) {
            for (const QString &l : page.split(u'\n')) {
                for (auto it = keyEntry.globalMatch(l); it.hasNext();) {
                    const auto m = it.next();
                    const int n = m.captured(1).toInt();
                    if (n >= 1 && n <= lines.size())
                        lines[n - 1].key = m.captured(2);
                }
            }
            continue;
        }
        for (auto it = question.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(1).toInt() != lines.size() + 1)
                return {}; // out of order
            lines << Line{m.captured(2), m.captured(3), m.captured(4).contains(u"a.m./p.m."_s), {}};
        }
    }
    return lines;
}

// The other notation of a question's time, as the window would show it.
QString WorksheetPdfTest::expectedKey(const Line &line) const
{
    const int minute = m_minutes.value(line.given, -1);
    if (minute < 0)
        return u"(not a time: %1)"_s.arg(line.given);
    if (line.asked == u"24"_s)
        return QString::fromStdString(Time24Text(minute));
    return QString::fromStdString(Time12Text(minute, line.english ? TextLanguage::English : TextLanguage::Chinese));
}

void WorksheetPdfTest::sheetAndKey_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("pages"); // the sheet's and the key's
    QTest::addColumn<QString>("asked"); // "12", "24" or "both"
    QTest::addColumn<QString>("english"); // the 12-hour texts: "no", "yes" or "both"

    QTest::newRow("defaults") << QStringList{u"--seed"_s, u"7"_s} << 20 << 2 << u"both"_s << u"no"_s;
    QTest::newRow("10, 12 to 24, on the hour")
        << QStringList{u"--seed"_s, u"1"_s, u"--questions"_s, u"10"_s, u"--kind"_s, u"12to24"_s, u"--minutes"_s, u"hour"_s}
        << 10 << 2 << u"24"_s << u"no"_s;
    QTest::newRow("30, 24 to 12 in English, any minute, edges")
        << QStringList{u"--seed"_s, u"2"_s, u"--questions"_s, u"30"_s, u"--kind"_s, u"24to12"_s, u"--language"_s,
                       u"en"_s, u"--minutes"_s, u"any"_s, u"--edges"_s}
        << 30 << 3 << u"12"_s << u"yes"_s;
    QTest::newRow("30 mixed in both languages")
        << QStringList{u"--seed"_s, u"3"_s, u"--questions"_s, u"30"_s, u"--language"_s, u"both"_s} << 30 << 3
        << u"both"_s << u"both"_s;
}

void WorksheetPdfTest::sheetAndKey()
{
    QFETCH(QStringList, args);
    QFETCH(int, questions);
    QFETCH(int, pages);
    QFETCH(QString, asked);
    QFETCH(QString, english);
    int pageCount = 0;
    QString info, fonts;
    const QList<Line> lines = sheet(args, &pageCount, &info, &fonts);
    QCOMPARE(lines.size(), questions);
    QCOMPARE(pageCount, pages);
    QVERIFY2(info.contains(u"595 x 842 pts (A4)"_s), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages))), qPrintable(info));
    // Every font embedded, so that the sheet prints the same anywhere.
    const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fontLines.isEmpty());
    for (const QString &f : fontLines)
        QVERIFY2(f.contains(QRegularExpression(u"\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+"_s)), qPrintable(f));

    QSet<QString> seen;
    bool saw12 = false, saw24 = false, sawEnglish = false, sawChinese = false, edges = false;
    for (const Line &l : lines) {
        QCOMPARE(l.key, expectedKey(l));
        QVERIFY2(!seen.contains(l.given + l.asked), qPrintable(l.given));
        seen << l.given + l.asked;
        (l.asked == u"24"_s ? saw24 : saw12) = true;
        const QString twelve = l.asked == u"24"_s ? l.given : l.key;
        (twelve.contains(u"m."_s) ? sawEnglish : sawChinese) = true;
        edges |= m_minutes.value(l.given) == 0;
    }
    QCOMPARE(saw12, asked != u"24"_s);
    QCOMPARE(saw24, asked != u"12"_s);
    QCOMPARE(sawEnglish, english != u"no"_s);
    QCOMPARE(sawChinese, english != u"yes"_s);
    if (args.contains(u"--edges"_s))
        QVERIFY(edges);

    // Page 1 as it prints, beside the lesson's screenshots.
    const QString shots = qEnvironmentVariable("WORKSHEET_SHOTS");
    if (!shots.isEmpty() && QTest::currentDataTag() == QLatin1String("defaults") && QDir().mkpath(shots)) {
        const Run picture = run(u"pdftoppm"_s, {u"-r"_s, u"150"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s,
                                                u"-singlefile"_s, m_dir.filePath(u"sheet.pdf"_s),
                                                shots + u"/worksheet-page1"_s});
        QCOMPARE(picture.status, 0);
        qInfo("page 1: %s/worksheet-page1.png", qPrintable(shots));
    }
}

// The same seed gives the same sheet: its first questions and their key, written down.
void WorksheetPdfTest::oneSeedWrittenDown()
{
    int pages = 0;
    QString info, fonts;
    const QList<Line> lines = sheet({u"--seed"_s, u"7"_s}, &pages, &info, &fonts);
    QVERIFY(lines.size() >= 4);
    const QStringList expected[] = {{u"下午10時5分"_s, u"22:05"_s}, {u"下午5時5分"_s, u"17:05"_s},
                                    {u"19:05"_s, u"下午7時5分"_s}, {u"上午10時50分"_s, u"10:50"_s}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines[i].given, expected[i][0]);
        QCOMPARE(lines[i].key, expected[i][1]);
    }
}

void WorksheetPdfTest::keyIsTheOtherNotationForManySeeds()
{
    for (int seed = 100; seed < 112; ++seed) {
        int pages = 0;
        QString info, fonts;
        const QList<Line> lines = sheet({u"--seed"_s, QString::number(seed), u"--language"_s, u"both"_s,
                                         u"--minutes"_s, u"any"_s, u"--edges"_s},
                                        &pages, &info, &fonts);
        QCOMPARE(lines.size(), 20);
        for (const Line &l : lines)
            QCOMPARE(l.key, expectedKey(l));
    }
}

void WorksheetPdfTest::badChoicesAreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("questions") << QStringList{u"--questions"_s, u"15"_s} << u"Invalid value for --questions: '15'"_s;
    QTest::newRow("kind") << QStringList{u"--kind"_s, u"12-24"_s} << u"Invalid value for --kind: '12-24'"_s;
    QTest::newRow("language") << QStringList{u"--language"_s, u"fr"_s} << u"Invalid value for --language: 'fr'"_s;
    QTest::newRow("minutes") << QStringList{u"--minutes"_s, u"15"_s} << u"Invalid value for --minutes: '15'"_s;
    QTest::newRow("seed") << QStringList{u"--seed"_s, u"-1"_s} << u"Invalid value for --seed: '-1'"_s;
    QTest::newRow("too few questions for the choices")
        << QStringList{u"--questions"_s, u"30"_s, u"--kind"_s, u"12to24"_s, u"--minutes"_s, u"hour"_s}
        << u"only 24 different questions"_s;
}

void WorksheetPdfTest::badChoicesAreRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString pdf = m_dir.filePath(u"refused.pdf"_s);
    const Run r = run(m_program, QStringList{u"--worksheet"_s, pdf} + args);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
    // A choice of the worksheet alone, without one, is refused too.
    QCOMPARE(run(m_program, {u"--kind"_s, u"mixed"_s}).status, 2);
}

void WorksheetPdfTest::unwritableFileLeavesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no such folder") << m_dir.filePath(u"missing/sheet.pdf"_s);
    QTest::newRow("a folder") << m_dir.path();
    QTest::newRow("a folder nobody may write (/proc)") << u"/proc/sheet.pdf"_s;
}

void WorksheetPdfTest::unwritableFileLeavesNothing()
{
    QFETCH(QString, path);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const Run r = run(m_program, {u"--worksheet"_s, path, u"--seed"_s, u"1"_s});
    QVERIFY(r.status != 0);
    QVERIFY2(r.err.contains(u"timeruler: cannot write"_s), qPrintable(r.err));
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before); // nothing half-written beside it
}

QTEST_GUILESS_MAIN(WorksheetPdfTest)
#include "tst_worksheetpdf.moc"
