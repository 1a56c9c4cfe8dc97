// The worksheet printed through a real print queue: a CUPS server of the
// test's own, with a queue (pdfqueue.ppd) whose PDF, made by CUPS's own
// filters, goes into a file, and the dialog's print path to it. The printed PDF
// holds the same text as the one `timeruler --worksheet` writes for the same
// seed.
//
// Not a cups-pdf queue: it turns the document into PostScript and back, and
// its fonts come out as Type 3 fonts whose text no tool reads back, so it
// cannot show what was printed.
#include "formfixture.h"
#include "worksheetdialog.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

class WorksheetPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printedSheetIsTheWrittenOne();

private:
    static QString text(const QString &pdf);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
};

void WorksheetPrintTest::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("starts a CUPS server of its own, which needs root");
    const QString cupsd = QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s, u"/sbin"_s});
    QVERIFY2(!cupsd.isEmpty(), "cupsd is missing (scripts/deps installs cups-daemon)");
    QVERIFY(m_dir.isValid());
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("PRINT_KEEP"));
    const QDir dir(m_dir.path());
    for (const char *sub : {"etc", "spool", "cache", "state", "tmp", "log", "out"})
        QVERIFY(dir.mkpath(QString::fromLatin1(sub)));
    // The server's helpers run as the user lp.
    for (const char *sub : {"tmp", "out"})
        QFile::setPermissions(dir.filePath(QString::fromLatin1(sub)), QFile::Permissions(0x7777));
    QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7755));
    const auto write = [&](const QString &name, const QString &text) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
    };
    const QString socket = dir.filePath(u"cups.sock"_s);
    QVERIFY(write(u"etc/cupsd.conf"_s, u"Listen %1\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n"
                                       "</Location>\n<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"_s
                                           .arg(socket)));
    QVERIFY(write(u"etc/cups-files.conf"_s,
                  u"ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\nTempDir %1/tmp\n"
                  "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                  "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n"_s.arg(m_dir.path())));
    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    m_cupsd.start(cupsd, {u"-f"_s, u"-c"_s, dir.filePath(u"etc/cupsd.conf"_s), u"-s"_s,
                          dir.filePath(u"etc/cups-files.conf"_s)});
    QVERIFY(m_cupsd.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000));
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    QProcess lpadmin;
    lpadmin.start(u"lpadmin"_s, {u"-p"_s, u"worksheet"_s, u"-E"_s, u"-v"_s,
                                 u"file://%1"_s.arg(dir.filePath(u"out/printed.pdf"_s)), u"-P"_s,
                                 QFINDTESTDATA("pdfqueue.ppd")});
    QVERIFY(lpadmin.waitForFinished(10000));
    QCOMPARE(lpadmin.exitCode(), 0);
}

void WorksheetPrintTest::cleanupTestCase()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
    }
}

QString WorksheetPrintTest::text(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void WorksheetPrintTest::printedSheetIsTheWrittenOne()
{
    const QString written = m_dir.filePath(u"written.pdf"_s), printed = m_dir.filePath(u"out/printed.pdf"_s);
    QProcess program;
    program.start(qEnvironmentVariable("TIMERULER_BIN"), {u"--worksheet"_s, written, u"--seed"_s, u"7"_s});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);

    auto form = showForm();
    WorksheetDialog dialog(form.get());
    dialog.setSeed(7);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(u"worksheet"_s);
    QVERIFY2(printer.isValid(), "the queue is not among the printers");
    QVERIFY(dialog.print(&printer));
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(printed).size() > 1000 && !text(printed).isEmpty(); }, 30000),
             "nothing came out of the queue");
    // The same words in the same order; the printer's margins move them a little.
    const QStringList sheet = text(written).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    QVERIFY(sheet.contains(u"答案"_s));
    QCOMPARE(text(printed).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts), sheet);
}

QTEST_MAIN(WorksheetPrintTest)
#include "tst_worksheetprint.moc"
