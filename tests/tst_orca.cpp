// A lesson heard through a real screen reader. Orca runs on the test's own
// accessibility bus and speech server, the built program in a window on the
// test's X server, and real key presses drive it, as a pupil who cannot see
// the screen would. Orca writes every utterance into its debug file as
// "SPEECH OUTPUT: '...'"; after each step the test reads what was said.
//
// The steps run in order on one program: each test function goes on from
// where the one before left the lesson.
#include "timetext.h"
#include "xscreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSocketNotifier>
#include <QTest>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString Prompt = u"請輸入答案"_s;

// The minute each time text of the day stands for.
QHash<QString, int> minutesByText()
{
    QHash<QString, int> minutes;
    for (int m = 0; m < 1440; ++m) {
        minutes.insert(QString::fromStdString(Time12Text(m, TextLanguage::Chinese)), m);
        minutes.insert(QString::fromStdString(Time12Text(m, TextLanguage::English)), m);
        minutes.insert(QString::fromStdString(Time24Text(m)), m);
    }
    return minutes;
}

// Whether `sentence` is among what was said; a reader ends a sentence that
// ends in a letter or digit with a full stop.
bool heard(const QStringList &said, const QString &sentence)
{
    return said.contains(sentence) || said.contains(sentence + u'.');
}

QString text12(int minute, TextLanguage language = TextLanguage::Chinese)
{
    return QString::fromStdString(Time12Text(minute, language));
}

QString text24(int minute)
{
    return QString::fromStdString(Time24Text(minute));
}

// Orca writes its debug file through Python's buffer: in blocks of 8 KB to
// a file, but line by line to a terminal. The test gives it a terminal (a
// pseudo-terminal, by its path) and reads each line as it is written,
// keeping a copy in a file for the record.
class DebugTerminal
{
public:
    explicit DebugTerminal(const QString &copy)
        : m_copy(copy)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        // Held open, so that the terminal stays up between Orca's writes,
        // and raw: lines come through as written.
        m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
        termios raw{};
        if (m_slave >= 0 && ::tcgetattr(m_slave, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_slave, TCSANOW, &raw);
        }
        m_copy.open(QIODevice::WriteOnly);
        m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    ~DebugTerminal()
    {
        m_notifier.reset();
        for (int fd : {m_slave, m_master})
            if (fd >= 0)
                ::close(fd);
    }

    QString path() const { return m_path; }
    // Everything written so far.
    const QByteArray &text()
    {
        drain();
        return m_text;
    }

private:
    void drain()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_text.append(buffer, n);
            m_copy.write(buffer, n);
        }
        m_copy.flush();
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QByteArray m_text;
    QFile m_copy;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

class OrcaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scrollingSaysTheTimes_data();
    void scrollingSaysTheTimes();
    void languageChangeSaysTheNewText();
    void padOpenedByModeSaysWhatIsAsked();
    void answerIsHeardAsItIsBuiltAndMarkedRight();
    void questionSaysWhatIsAsked();
    void emptyAnswerIsReadAsAnAlert();
    void wrongAnswerSaysTheRightOne();
    void cancelSaysTheTextThatCameIntoView();
    void revealSaysTheTextThatCameIntoView();
    void speakButtonsAreNotAnnouncedAsWell();
    void coveredTimeWasNeverSaid();

private:
    // What a step should make Orca say: the step waits for it, then for quiet.
    using Expect = std::function<bool(const QStringList &)>;
    static Expect sentence(const QString &expected)
    {
        return [expected](const QStringList &said) { return heard(said, expected); };
    }
    // Whatever Orca says, or nothing: the step waits for quiet alone.
    static bool anything(const QStringList &) { return true; }
    static Expect anyOf(const QStringList &expected)
    {
        return [expected](const QStringList &said) {
            return std::any_of(expected.cbegin(), expected.cend(), [&](const QString &e) { return heard(said, e); });
        };
    }
    // Presses `keys` one after the other (or clicks at a point of the screen)
    // and returns what Orca said.
    QStringList press(const QStringList &keys, const Expect &expect = {});
    QStringList click(int x, int y, const Expect &expect);
    // What Orca said from `offset` of its debug file on, and the new offset.
    QStringList saidSince(qint64 *offset);
    // Waits until Orca has said what `expect` accepts (without it, anything
    // at all) and has then been quiet for a while.
    QStringList settle(qint64 offset, const Expect &expect = {}, int quietMs = 400, int timeoutMs = 8000);
    // Waits until Orca says `sentence`; returns what it said until then.
    QStringList waitFor(const QString &sentence, int timeoutMs);
    // Presses Tab until Orca says a control named `name`.
    void tabTo(const QString &name);
    // Checks what was said against the times covered now.
    void check(const QStringList &said);
    // Opens a question with 出題 (which has the focus) and learns what it asks.
    void ask();

    QTemporaryDir m_home;
    QString m_log;
    std::unique_ptr<DebugTerminal> m_debug;
    QProcess m_orca;
    QProcess m_program;
    qint64 m_offset = 0;
    QHash<QString, int> m_minutes = minutesByText();
    // The times under an open pad now, and the answer typed on it so far.
    QStringList m_covered;
    QString m_typed;
    QStringList m_faults;
};

void OrcaTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs an X server and a session bus (run under dbus-run-session and xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(u"orca"_s).isEmpty(), "orca is missing (scripts/deps installs it)");
    QVERIFY(QFile::exists(qEnvironmentVariable("TIMERULER_BIN")));
    QVERIFY(m_home.isValid());
    m_home.setAutoRemove(qEnvironmentVariableIsEmpty("ORCA_KEEP"));

    // A speech server of the test's own that speaks into a file (as the
    // speech test's), started by Orca's first word.
    const QDir home(m_home.path());
    QVERIFY(home.mkpath(u".config/speech-dispatcher"_s));
    QVERIFY(home.mkpath(u"prefs"_s));
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(home.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    QVERIFY(write(u".config/speech-dispatcher/speechd.conf"_s,
                  "AudioOutputMethod \"alsa\"\nAudioALSADevice \"default\"\nDefaultModule espeak-ng\n"
                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"));
    // Orca's own settings but for the echo of keys, so that what the
    // program says of a key is heard on its own.
    QVERIFY(write(u"prefs/user-settings.conf"_s,
                  R"({"general": {"enableKeyEcho": false},
                      "profiles": {"default": {"profile": ["Default", "default"],
                                               "pronunciations": {}, "keybindings": {}}},
                      "pronunciations": {}, "keybindings": {}})"));
    QVERIFY(write(u".asoundrc"_s, "pcm.!default { type file; slave.pcm \"null\"; file \""
                                      + home.filePath(u"heard.wav"_s).toUtf8() + "\"; format \"wav\" }\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
    env.insert(u"GSETTINGS_BACKEND"_s, u"memory"_s);
    env.remove(u"SPEECHD_ADDRESS"_s);
    env.remove(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s); // Orca turns it on, as for a pupil
    env.remove(u"QT_SCALE_FACTOR"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);

    m_log = home.filePath(u"orca.log"_s);
    m_debug = std::make_unique<DebugTerminal>(m_log);
    QVERIFY2(!m_debug->path().isEmpty(), "no pseudo-terminal for Orca's debug file");
    m_orca.setProcessEnvironment(env);
    m_orca.setProcessChannelMode(QProcess::MergedChannels);
    m_orca.setStandardOutputFile(home.filePath(u"orca.out"_s));
    m_orca.start(u"orca"_s, {u"--debug-file"_s, m_debug->path(), u"-u"_s, home.filePath(u"prefs"_s), u"-d"_s, u"braille"_s,
                             u"-d"_s, u"main-window"_s, u"-d"_s, u"splash-window"_s});
    QVERIFY(m_orca.waitForStarted());
    QVERIFY2(QTest::qWaitFor([&] { return !saidSince(&m_offset).isEmpty(); }, 30000),
             "Orca said nothing as it started");

    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(qEnvironmentVariable("TIMERULER_BIN"), {});
    QVERIFY(m_program.waitForStarted());
    // The window comes up with the ruler's scroll bar focused.
    const QStringList said = waitFor(u"捲動時間尺"_s, 30000);
    QVERIFY2(!said.isEmpty(), "Orca never read the window");
    settle(m_offset, anything);
}

void OrcaTest::cleanupTestCase()
{
    for (QProcess *p : {&m_program, &m_orca}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
    }
    // The speech server would stay a few seconds after its last client.
    QFile pid(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/speech-dispatcher/pid/speech-dispatcher.pid"_s);
    if (pid.open(QIODevice::ReadOnly))
        ::kill(pid.readAll().trimmed().toInt(), SIGTERM);
    m_debug.reset();
    if (!m_home.autoRemove())
        qInfo("Orca's debug file: %s", qPrintable(m_log));
}

QStringList OrcaTest::saidSince(qint64 *offset)
{
    const QByteArray bytes = m_debug->text().mid(*offset);
    const qsizetype end = bytes.lastIndexOf('\n');
    if (end < 0)
        return {};
    *offset += end + 1;
    static const QRegularExpression line(u"SPEECH OUTPUT: '(.*?)'(?=[\\s{]|$)"_s);
    QStringList said;
    for (const QString &l : QString::fromUtf8(bytes.left(end)).split(u'\n')) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch()) {
            QString s = m.captured(1).trimmed();
            s.remove(u'\r');
            if (!s.isEmpty())
                said << s;
        }
    }
    return said;
}

QStringList OrcaTest::settle(qint64 offset, const Expect &expect, int quietMs, int timeoutMs)
{
    QStringList said;
    QElapsedTimer total, quiet;
    total.start();
    quiet.start();
    while (total.elapsed() < timeoutMs) {
        const QStringList more = saidSince(&offset);
        if (!more.isEmpty()) {
            said << more;
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs && (expect ? expect(said) : !said.isEmpty())) {
            break;
        }
        QTest::qWait(50);
    }
    m_offset = offset;
    check(said);
    return said;
}

QStringList OrcaTest::press(const QStringList &keys, const Expect &expect)
{
    const qint64 from = m_offset;
    for (const QString &k : keys)
        xscreen::key(k);
    const QStringList said = settle(from, expect);
    qInfo("%s: %s", qPrintable(keys.join(u' ')), qPrintable(said.join(u" | "_s)));
    return said;
}

QStringList OrcaTest::click(int x, int y, const Expect &expect)
{
    const qint64 from = m_offset;
    xscreen::clickAt(x, y);
    const QStringList said = settle(from, expect);
    qInfo("click %d,%d: %s", x, y, qPrintable(said.join(u" | "_s)));
    return said;
}

QStringList OrcaTest::waitFor(const QString &sentence, int timeoutMs)
{
    QStringList said;
    qint64 offset = m_offset;
    (void)QTest::qWaitFor([&] {
        said << saidSince(&offset);
        return std::any_of(said.cbegin(), said.cend(), [&](const QString &s) { return s.contains(sentence); });
    }, timeoutMs);
    m_offset = offset;
    check(said);
    return said;
}

void OrcaTest::tabTo(const QString &name)
{
    for (int i = 0; i < 25; ++i) {
        const QStringList said = press({u"Tab"_s});
        if (std::any_of(said.cbegin(), said.cend(), [&](const QString &s) { return s.startsWith(name); }))
            return;
    }
    QFAIL(qPrintable(u"Tab never reached "_s + name));
}

void OrcaTest::check(const QStringList &said)
{
    // A time is said as a part of a sentence: "11:03a.m." is not "11:03".
    static const QRegularExpression parts(u"[，：]"_s);
    for (const QString &s : said) {
        if (!m_typed.isEmpty() && heard({s}, m_typed))
            continue; // the pupil's own answer, as typed
        const QStringList words = s.split(parts);
        for (const QString &covered : m_covered) {
            if (heard(words, covered))
                m_faults << u"\"%1\" said while %2 was covered"_s.arg(s, covered);
        }
    }
}

// Rows in order on one program: the scroll bar has the focus from the start.
void OrcaTest::scrollingSaysTheTimes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("minute");
    QTest::newRow("down") << u"Down"_s << 1;
    QTest::newRow("down again") << u"Down"_s << 2;
    QTest::newRow("page down") << u"Next"_s << 3;
    QTest::newRow("end: the midnight that ends the day") << u"End"_s << 1440;
    QTest::newRow("up from the end") << u"Up"_s << 1439;
}

void OrcaTest::scrollingSaysTheTimes()
{
    QFETCH(QString, key);
    QFETCH(int, minute);
    const QString both = text12(minute % 1440) + u"，"_s + text24(minute % 1440);
    const QStringList said = press({key}, sentence(both));
    QVERIFY2(heard(said, both), qPrintable(said.join(u" | "_s)));
    QCOMPARE(said.count(both) + said.count(both + u'.'), 1); // said once
}

void OrcaTest::languageChangeSaysTheNewText()
{
    tabTo(u"中文顯示"_s);
    QStringList said = press({u"Right"_s}, sentence(text12(1439, TextLanguage::English)));
    QVERIFY2(heard(said, text12(1439, TextLanguage::English)), qPrintable(said.join(u" | "_s)));
    QVERIFY2(!said.join(u' ').contains(text24(1439)), "the 24-hour text did not change");
    said = press({u"Left"_s}, sentence(text12(1439)));
    QVERIFY2(heard(said, text12(1439)), qPrintable(said.join(u" | "_s)));
}

void OrcaTest::padOpenedByModeSaysWhatIsAsked()
{
    tabTo(u"同時顯示"_s);
    m_covered = {text24(1439)};
    const QString asked = text12(1439) + u"，請輸入答案，24小時制"_s;
    const QStringList said = press({u"Down"_s}, sentence(asked));
    QVERIFY2(heard(said, asked), qPrintable(said.join(u" | "_s)));
}

void OrcaTest::answerIsHeardAsItIsBuiltAndMarkedRight()
{
    const struct
    {
        QString key;
        QString answer;
    } keys[] = {{u"2"_s, u"2"_s}, {u"3"_s, u"23"_s}, {u"colon"_s, u"23:"_s}, {u"BackSpace"_s, Prompt},
                {u"2"_s, u"2"_s}, {u"3"_s, u"23"_s}, {u"colon"_s, u"23:"_s}, {u"5"_s, u"23:5"_s},
                {u"9"_s, u"23:59"_s}};
    for (const auto &[key, answer] : keys) {
        m_typed = answer;
        const QStringList said = press({key}, sentence(answer));
        QVERIFY2(heard(said, answer), qPrintable(key + u": "_s + said.join(u" | "_s)));
    }
    const QStringList marked = press({u"Return"_s}, sentence(u"正確"_s));
    QVERIFY2(heard(marked, u"正確"_s), qPrintable(marked.join(u" | "_s)));
    m_typed.clear();
    // The pad closes after its countdown: the text is in view, no longer covered.
    m_covered.clear();
    const QStringList closed = waitFor(text24(1439), 5000);
    QVERIFY2(heard(closed, text24(1439)), qPrintable(closed.join(u" | "_s)));
    settle(m_offset, anything);
}

void OrcaTest::ask()
{
    const qint64 from = m_offset;
    xscreen::key(u"space"_s);
    static const QRegularExpression question(u"^(.+)，請輸入答案，(12|24)小時制\\.?$"_s);
    QRegularExpressionMatch m;
    QStringList said;
    qint64 offset = from;
    (void)QTest::qWaitFor([&] {
        said << saidSince(&offset);
        for (const QString &s : said) {
            m = question.match(s);
            if (m.hasMatch())
                return true;
        }
        return false;
    }, 5000);
    qInfo("space: %s", qPrintable(said.join(u" | "_s)));
    QVERIFY2(m.hasMatch(), qPrintable(u"no question heard: "_s + said.join(u" | "_s)));
    QVERIFY2(m_minutes.contains(m.captured(1)), qPrintable(u"not a time: "_s + m.captured(1)));
    const int minute = m_minutes.value(m.captured(1));
    m_covered = m.captured(2) == u"24"_s
                    ? QStringList{text24(minute)}
                    : QStringList{text12(minute), text12(minute, TextLanguage::English)};
    m_offset = offset;
    check(said);
    settle(m_offset, anything);
}

void OrcaTest::questionSaysWhatIsAsked()
{
    // The marked pad's countdown gave 出題 the focus.
    ask();
}

void OrcaTest::emptyAnswerIsReadAsAnAlert()
{
    const QStringList said = press({u"Return"_s}, [](const QStringList &said) {
        return !said.filter(u"錯誤：未輸入足夠資料"_s).isEmpty();
    });
    press({u"Return"_s}, anything); // OK
    // A window manager gives the focus back to the window under a closed
    // dialog, and the reader follows; this X server has none.
    xscreen::tool(u"xdotool"_s, {u"windowfocus"_s, xscreen::windowsOf(m_program.processId()).value(0)});
    settle(m_offset, anything);
    const QStringList alert = said.filter(u"錯誤：未輸入足夠資料"_s);
    QCOMPARE(alert.size(), 1); // once
    QVERIFY2(alert.first().startsWith(u"alert"_s), qPrintable(said.join(u" | "_s)));
}

void OrcaTest::wrongAnswerSaysTheRightOne()
{
    m_typed = u"0"_s;
    QStringList said = press({u"0"_s}, sentence(u"0"_s));
    QVERIFY2(heard(said, u"0"_s), qPrintable(said.join(u" | "_s)));
    said = press({u"Return"_s}, sentence(u"錯誤"_s));
    QVERIFY2(heard(said, u"錯誤"_s), qPrintable(said.join(u" | "_s)));
    m_typed.clear();
    const QStringList covered = std::exchange(m_covered, {});
    said = waitFor(u"正確答案："_s, 5000);
    const bool rightAnswerHeard = std::any_of(covered.cbegin(), covered.cend(), [&](const QString &c) {
        return heard(said, u"正確答案："_s + c);
    });
    QVERIFY2(rightAnswerHeard, qPrintable(said.join(u" | "_s)));
    settle(m_offset, anything);
}

void OrcaTest::cancelSaysTheTextThatCameIntoView()
{
    ask();
    const QStringList covered = std::exchange(m_covered, {});
    const QStringList said = press({u"Escape"_s}, anyOf(covered));
    QVERIFY2(std::any_of(covered.cbegin(), covered.cend(), [&](const QString &c) { return heard(said, c); }),
             qPrintable(said.join(u" | "_s)));
}

void OrcaTest::revealSaysTheTextThatCameIntoView()
{
    tabTo(u"出題"_s);
    ask();
    const bool asks24 = m_covered.size() == 1;
    const QStringList covered = std::exchange(m_covered, {});
    // A press on the open pad beside its controls.
    const QStringList said = asks24 ? click(852 + 6, 340 + 186, anyOf(covered)) : click(40 + 6, 340 + 186, anyOf(covered));
    QVERIFY2(std::any_of(covered.cbegin(), covered.cend(), [&](const QString &c) { return heard(said, c); }),
             qPrintable(said.join(u" | "_s)));
}

// The speak buttons say a time with the program's own voice; the reader is
// told nothing of it, so the time is not said twice.
void OrcaTest::speakButtonsAreNotAnnouncedAsWell()
{
    // Orca and the program speak through the one speech server, into one
    // file: once Orca is done, what the file gains is the program's.
    QFile heard(m_home.filePath(u"heard.wav"_s));
    const auto size = [&] { return QFileInfo(heard.fileName()).size(); };
    qint64 before = size();
    QVERIFY(QTest::qWaitFor([&] {
        QTest::qWait(1000);
        return std::exchange(before, size()) == size();
    }, 20000));
    const QStringList said = press({u"F2"_s}, anything);
    for (const QString &s : said)
        QVERIFY2(!m_minutes.contains(s) && !m_minutes.contains(s.chopped(1)), qPrintable(s));
    QVERIFY(heard.open(QIODevice::ReadOnly));
    const QByteArray header = heard.read(44);
    const int channels = qFromLittleEndian<quint16>(header.constData() + 22);
    const int rate = qFromLittleEndian<quint32>(header.constData() + 24);
    QVERIFY(QTest::qWaitFor([&] {
        const qint64 was = size();
        QTest::qWait(700);
        return size() > before && size() == was;
    }, 15000));
    const double seconds = double(size() - before) / (2.0 * channels * rate);
    qInfo("the speak button said the time in %.2f s", seconds);
    QVERIFY2(seconds > 0.5, "the program's own speaker said nothing");
}

void OrcaTest::coveredTimeWasNeverSaid()
{
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(OrcaTest)
#include "tst_orca.moc"
