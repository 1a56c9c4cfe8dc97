// The worksheet as a teacher gets it: `timeruler --worksheet` writes a PDF,
// and poppler's tools read it back as a user's tools would (pdftotext for
// the questions and the key, pdfinfo for the pages, pdffonts for the fonts).
#include "devfull.h"
#include "timetext.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Starts as a failure: a program that never started or ran too long leaves status -1, which no
// expected status equals.
struct Run
{
    int status = -1; // -1: ended by a signal, or not at all
    QString out;
    QString err;
    // Kept apart from the text because a PDF is binary and decoding it as UTF-8 would spoil it.
    QByteArray bytes; // standard output as it came
};

// Takes a process already started and waits up to a minute. waitForFinished is also false when the
// start failed, so that case ends in the same early return.
Run finish(QProcess &p)
{
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    // A crashed program has no meaningful exit code, so it must not be taken for a 0 or 1.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.bytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.bytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Run run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    // Closing standard input gives the program its end of file; pdftotext reading from - would
    // otherwise wait for more until the timeout.
    p.closeWriteChannel();
    return finish(p);
}

bool isFifo(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// One question as the sheet prints it, and its line in the key.
struct Line
{
    QString given;
    QString asked; // "12" or "24"
    bool english = false;
    // Empty until the key's page has been read, so a question without an entry fails the
    // comparison.
    QString key;
};

} // namespace

// The program runs as a process of its own, so only its arguments, files, streams and exit status
// are tested. sheet() turns the printed pages back into questions, expectedKey() works out each
// answer anew, and the tests compare the two.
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
    void streamsWrittenInPlace_data();
    void streamsWrittenInPlace();
    void failedStreamWrites_data();
    void failedStreamWrites();

private:
    // Writes a sheet with `args` and reads it back.
    QList<Line> sheet(const QStringList &args, int *pages, QString *info, QString *fonts);
    QString expectedKey(const Line &line) const;

    QString m_program;
    QTemporaryDir m_dir;
    // Each notation of a time leads to its minute of the day: 22:05 and 下午10時5分 both give 1325.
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

// Writes, reads back and parses one sheet. An empty list means failure, which the callers catch by
// the count of lines; in that case pages, info and fonts may be left unset. All three pointers
// must be valid.
QList<Line> WorksheetPdfTest::sheet(const QStringList &args, int *pages, QString *info, QString *fonts)
{
    const QString pdf = m_dir.filePath(u"sheet.pdf"_s);
    // An older sheet must not be read as this one's result.
    QFile::remove(pdf);
    const Run written = run(m_program, QStringList{u"--worksheet"_s, pdf} + args);
    if (written.status != 0) {
        qWarning("timeruler: %s", qPrintable(written.err));
        return {};
    }
    *info = run(u"pdfinfo"_s, {pdf}).out;
    *fonts = run(u"pdffonts"_s, {pdf}).out;
    // pdftotext ends every page with a form feed, so two pages split into three pieces, the last
    // one empty; the page count takes that one off.
    const QStringList text = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out.split(u'\f');
    *pages = int(text.size()) - (text.last().trimmed().isEmpty() ? 1 : 0);

    // Captures the number, the given time, 12 or 24, and the rest of the line. The printed times
    // have no space in them, so a run of non-space characters takes a whole one.
    static const QRegularExpression question(u"^\\s*(\\d+)\\.\\s+(\\S+)\\s+寫成(12|24)小時制(.*)$"_s,
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression keyEntry(u"(\\d+)\\.\\s+(\\S+)"_s);
    QList<Line> lines;
    for (const QString &page : text) {
        // The key must come after the questions, as its entries are put into lines already read.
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
    // The default of -1 is needed: value() alone gives 0 for an unknown text, which is midnight.
    const int minute = m_minutes.value(line.given, -1);
    if (minute < 0)
        return u"(not a time: %1)"_s.arg(line.given);
    // Language matters only when the answer is a 12-hour text: 19:05 asked as 12 gives 下午7時5分 or
    // 7:05p.m.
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
    // The first yes is pdffonts' embedded column; the two after it, subset and Unicode map, may be
    // either, and the object number follows.
    for (const QString &f : fontLines)
        QVERIFY2(f.contains(QRegularExpression(u"\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+"_s)), qPrintable(f));

    QSet<QString> seen;
    bool saw12 = false, saw24 = false, sawEnglish = false, sawChinese = false, edges = false;
    for (const Line &l : lines) {
        QCOMPARE(l.key, expectedKey(l));
        QVERIFY2(!seen.contains(l.given + l.asked), qPrintable(l.given));
        seen << l.given + l.asked;
        (l.asked == u"24"_s ? saw24 : saw12) = true;
        // The 12-hour text is the given one when 24 is asked and the key's when 12 is asked; only
        // the English one has an m. in it.
        const QString twelve = l.asked == u"24"_s ? l.given : l.key;
        (twelve.contains(u"m."_s) ? sawEnglish : sawChinese) = true;
        // An unknown text would also give 0 here, but the key comparison above has already failed
        // for it.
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
    // Checked before indexing, since a failed run gives an empty list.
    QVERIFY(lines.size() >= 4);
    // The given texts are those tst_worksheet.cpp expects from draw with seed 7, so this also
    // shows that --seed reaches the draw unchanged.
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
    // Each value is allowed by itself; together they leave one question for each hour, 24 in all,
    // short of the 30 asked for.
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
    // Status 2 stands for refused arguments, apart from 1 for a failed write.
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
    // /proc takes no new files, even from root, so the row holds whoever runs the tests.
    QTest::newRow("a folder nobody may write (/proc)") << u"/proc/sheet.pdf"_s;
}

void WorksheetPdfTest::unwritableFileLeavesNothing()
{
    QFETCH(QString, path);
    // The folder is shared and may hold PDFs of earlier tests, so it is compared with itself and
    // not with empty.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const Run r = run(m_program, {u"--worksheet"_s, path, u"--seed"_s, u"1"_s});
    QVERIFY(r.status != 0);
    QVERIFY2(r.err.contains(u"timeruler: cannot write"_s), qPrintable(r.err));
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before); // nothing half-written beside it
}

// The words pdftotext reads from a PDF.
static QString textOf(const QByteArray &pdf)
{
    // The first - reads the PDF from standard input, the second writes the text to standard
    // output.
    return run(u"pdftotext"_s, {u"-layout"_s, u"-"_s, u"-"_s}, pdf).out;
}

// Standard output and a named pipe get the same PDF a file gets, and the
// pipe is still a pipe afterwards (a print command can read it again).
void WorksheetPdfTest::streamsWrittenInPlace_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("- (standard output, a pipe)") << u"-"_s;
    QTest::newRow("a named pipe with a reader") << u"fifo"_s;
}

void WorksheetPdfTest::streamsWrittenInPlace()
{
    QFETCH(QString, target);
    const QStringList choices{u"--seed"_s, u"5"_s, u"--questions"_s, u"30"_s, u"--language"_s, u"both"_s};
    const QString file = m_dir.filePath(u"reference.pdf"_s);
    QCOMPARE(run(m_program, QStringList{u"--worksheet"_s, file} + choices).status, 0);
    QFile reference(file);
    QVERIFY(reference.open(QIODevice::ReadOnly));
    const QString expected = textOf(reference.readAll());
    // Makes sure there is text to compare: two empty results would be equal too.
    QVERIFY(expected.contains(u"30."_s));

    Run written;
    if (target == u"-"_s) {
        written = run(m_program, QStringList{u"--worksheet"_s, u"-"_s} + choices);
    } else {
        const QString fifo = m_dir.filePath(u"sheet.fifo"_s);
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess reader; // as `lp sheet.fifo` would read it
        // The reader comes first, because opening a named pipe for writing blocks until someone
        // has it open for reading. cat ends when the writer closes the pipe.
        reader.start(u"cat"_s, {fifo});
        QVERIFY(reader.waitForStarted());
        const Run writer = run(m_program, QStringList{u"--worksheet"_s, fifo} + choices);
        written = finish(reader);
        QCOMPARE(written.status, 0);
        // The bytes come from the reader, the status and messages from the program, joined here so
        // that both targets share the checks below.
        written.status = writer.status;
        written.err = writer.err;
        QVERIFY(isFifo(fifo));
    }
    QCOMPARE(written.status, 0);
    QVERIFY2(!written.err.contains(u"timeruler:"_s), qPrintable(written.err));
    QVERIFY(written.bytes.startsWith("%PDF-"));
    QVERIFY(written.bytes.trimmed().endsWith("%%EOF"));
    // The words are compared, not the bytes, as a PDF can also carry things such as its creation
    // time.
    QCOMPARE(textOf(written.bytes), expected);
}

// A write that fails on a device or pipe says so and ends with status 1, not 0
// and not by a signal; nothing is put in the place of the device or pipe.
void WorksheetPdfTest::failedStreamWrites_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("/dev/full") << u"/dev/full"_s << 1 << u"cannot write /dev/full: No space left on device"_s;
    QTest::newRow("a named pipe whose reader closes early") << u"fifo"_s << 1 << u"Broken pipe"_s;
    QTest::newRow("- to a pipe whose reader closes early") << u"- to a fifo"_s << 1
                                                           << u"cannot write to standard output: Broken pipe"_s;
    QTest::newRow("- with standard output closed") << u"- closed"_s << 1 << u"cannot write to standard output"_s;
    // An empty name is refused as an argument, hence 2; the other rows fail while writing and give
    // 1.
    QTest::newRow("an empty name") << u""_s << 2 << u"needs a file name"_s;
}

void WorksheetPdfTest::failedStreamWrites()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QStringList choices{u"--seed"_s, u"5"_s, u"--questions"_s, u"30"_s};
    const auto restore = qScopeGuard(restoreDevFull);

    Run r;
    QProcess p;
    if (target == u"fifo"_s || target == u"- to a fifo"_s) {
        // The reader takes one byte and goes; a pipe of one page holds far
        // less than a sheet, so the program is still writing when it goes.
        const QString fifo = m_dir.filePath(u"early.fifo"_s);
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Non-blocking, or the open would wait for a writer that is started only further down.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fd >= 0); // not inherited: the program must not be a reader of its own pipe
        ::fcntl(fd, F_SETPIPE_SZ, 4096);
        ::fcntl(fd, F_SETFL, 0); // blocking reads from here on
        // Started without run(), which would wait for the end before the test could read. In the
        // shell line $0 is the program and $@ its arguments; exec puts the program in the shell's
        // place, so the exit status or signal is its own.
        if (target == u"fifo"_s)
            p.start(m_program, QStringList{u"--worksheet"_s, fifo} + choices);
        else
            p.start(u"/bin/sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" >\"%1\""_s.arg(fifo), m_program,
                                              u"--worksheet"_s, u"-"_s} + choices);
        // poll waits for the first byte; a read before the program has opened the pipe would
        // return 0 at once.
        pollfd ready{fd, POLLIN, 0};
        QCOMPARE(::poll(&ready, 1, 60000), 1);
        char byte = 0;
        QCOMPARE(::read(fd, &byte, 1), ssize_t(1));
        // The first byte of %PDF-. Closing the only reader then makes the next write fail with a
        // broken pipe; a program ended by SIGPIPE would give -1 and fail the status check.
        QCOMPARE(byte, '%');
        ::close(fd);
        r = finish(p);
        QVERIFY(isFifo(fifo));
    } else if (target == u"- closed"_s) {
        r = run(u"/bin/sh"_s, QStringList{u"-c"_s, u"exec \"$0\" \"$@\" >&-"_s, m_program, u"--worksheet"_s, u"-"_s}
                                  + choices);
    } else {
        r = run(m_program, QStringList{u"--worksheet"_s, target} + choices);
    }
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    if (target.startsWith(u'/'))
        QVERIFY(isCharacterDevice(target));
}

// A QCoreApplication is enough for QProcess, so the tests themselves need no display.
QTEST_GUILESS_MAIN(WorksheetPdfTest)
#include "tst_worksheetpdf.moc"
