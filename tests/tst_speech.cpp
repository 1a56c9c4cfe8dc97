// The system's speech engine heard: speech-dispatcher with espeak-ng, started
// for this test alone, plays into ALSA's file plugin instead of a sound card,
// and sox measures what came out. Last, a listening question heard through
// the window.
#include "lessonscript.h"
#include "mainwindow.h"
#include "speaker.h"
#include "spokentime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Sound
{
    double seconds = 0;
    double rms = 0;
};

} // namespace

class SpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bothLanguagesHaveAVoice();
    void speechIsHeard_data();
    void speechIsHeard();
    void longerTextLongerSpeech();
    void newRequestCutsTheLastShort();
    void listeningQuestionIsHeard();
    void stopsAtOnceOnExit();

private:
    // Says `text` and measures the sound it made.
    bool hear(const QString &text, TextLanguage language, Sound *sound);
    // Does what makes the engine speak (`what` names it) and measures the sound.
    bool hear(const QString &what, const std::function<void()> &speak, Sound *sound);
    QString file(const QString &name) const { return m_home.filePath(name); }

    QTemporaryDir m_home;
    Speaker *m_speaker = nullptr;
};

void SpeechTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(u"sox"_s).isEmpty(), "sox is missing (scripts/deps installs it)");
    const QDir home(m_home.path());
    QVERIFY(home.mkpath(u".config/speech-dispatcher"_s));
    QVERIFY(home.mkpath(u"run"_s));
    QFile::setPermissions(file(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(file(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    // A server of the test's own, found through its own runtime folder, that
    // speaks through ALSA's default device: here a WAV file and no card.
    QVERIFY(write(u".config/speech-dispatcher/speechd.conf"_s,
                  "AudioOutputMethod \"alsa\"\n"
                  "AudioALSADevice \"default\"\n"
                  "DefaultModule espeak-ng\n"
                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"));
    QVERIFY(write(u".asoundrc"_s, "pcm.!default { type file; slave.pcm \"null\"; file \""
                                      + file(u"heard.wav"_s).toUtf8() + "\"; format \"wav\" }\n"));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(file(u".config"_s)));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file(u"run"_s)));
    qunsetenv("SPEECHD_ADDRESS");

    QElapsedTimer started;
    started.start();
    m_speaker = speech::makeSpeaker(this);
    QSignalSpy found(m_speaker, &Speaker::voicesFound);
    m_speaker->start();
    QVERIFY(found.wait(30000));
    qInfo("the engine started and chose its voices in %lld ms", started.elapsed());
}

void SpeechTest::cleanupTestCase()
{
    delete m_speaker;
    // The server would leave by itself a few seconds after its last client.
    QFile pid(file(u"run/speech-dispatcher/pid/speech-dispatcher.pid"_s));
    if (pid.open(QIODevice::ReadOnly))
        ::kill(pid.readAll().trimmed().toInt(), SIGTERM);
}

void SpeechTest::bothLanguagesHaveAVoice()
{
    QCOMPARE(m_speaker->unavailable(TextLanguage::Chinese), QString());
    QCOMPARE(m_speaker->unavailable(TextLanguage::English), QString());
}

bool SpeechTest::hear(const QString &text, TextLanguage language, Sound *sound)
{
    return hear(text, [&] { m_speaker->say(text, language); }, sound);
}

bool SpeechTest::hear(const QString &what, const std::function<void()> &speak, Sound *sound)
{
    const QString wav = file(u"heard.wav"_s);
    const qint64 before = QFileInfo(wav).size();
    QSignalSpy speaking(m_speaker, &Speaker::speakingChanged);
    speak();
    if (!QTest::qWaitFor([&] { return speaking.size() >= 2 && !speaking.last().at(0).toBool(); }, 20000)) {
        qWarning("speech did not start and end");
        return false;
    }
    // What this text added to the file: ALSA's file plugin writes 16-bit
    // samples behind a 44-byte header whose length it never fills in.
    QFile f(wav);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(44);
    const int channels = qFromLittleEndian<quint16>(header.constData() + 22);
    const qint64 skipped = before > 44 ? (before - 44) / (2 * channels) : 0;
    QProcess sox;
    sox.start(u"sox"_s, {u"--ignore-length"_s, wav, u"-n"_s, u"trim"_s, u"%1s"_s.arg(skipped), u"stat"_s});
    if (!sox.waitForFinished(20000))
        return false;
    const QString stat = QString::fromLocal8Bit(sox.readAllStandardError());
    const auto value = [&](const QString &name) {
        static const QString pattern = u"^%1:\\s+([-0-9.e]+)"_s;
        const QRegularExpression line(pattern.arg(QRegularExpression::escape(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(stat).captured(1).toDouble();
    };
    sound->seconds = value(u"Length (seconds)"_s);
    sound->rms = value(u"RMS     amplitude"_s);
    qInfo("\"%s\": %.2f s, RMS %.3f", qPrintable(what), sound->seconds, sound->rms);
    return true;
}

void SpeechTest::speechIsHeard_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese 12-hour 9:30") << 570 << true << false;
    QTest::newRow("Chinese 24-hour 21:30") << 1290 << false << false;
    QTest::newRow("English 12-hour 9:05") << 545 << true << true;
    QTest::newRow("English 24-hour 21:30") << 1290 << false << true;
}

// Each says its time as speech of a time's length: a second or more, not
// silence, not a minute of spelling out unknown characters.
void SpeechTest::speechIsHeard()
{
    QFETCH(int, minute);
    QFETCH(bool, twelveHour);
    QFETCH(bool, english);
    const TextLanguage language = english ? TextLanguage::English : TextLanguage::Chinese;
    const std::string text = twelveHour ? Spoken12Text(minute, language) : Spoken24Text(minute, language);
    Sound sound;
    QVERIFY(hear(QString::fromStdString(text), language, &sound));
    QVERIFY2(sound.seconds > 0.8 && sound.seconds < 6, qPrintable(QString::number(sound.seconds)));
    QVERIFY2(sound.rms > 0.01, qPrintable(QString::number(sound.rms)));
}

void SpeechTest::longerTextLongerSpeech()
{
    Sound shortTime, longTime;
    QVERIFY(hear(QString::fromStdString(Spoken24Text(0, TextLanguage::Chinese)), TextLanguage::Chinese, &shortTime));
    QVERIFY(hear(QString::fromStdString(Spoken12Text(779, TextLanguage::Chinese)), TextLanguage::Chinese, &longTime));
    QVERIFY2(longTime.seconds > shortTime.seconds * 1.3,
             qPrintable(u"%1 s against %2 s"_s.arg(longTime.seconds).arg(shortTime.seconds)));
}

namespace {

// A minute of talk: the whole morning's hours read out.
QString longTalk()
{
    QString text;
    for (int minute = 0; minute < 720; minute += 37)
        text += QString::fromStdString(Spoken12Text(minute, TextLanguage::English)) + u", "_s;
    return text;
}

} // namespace

// A new request cuts short the one before: a long talk followed at once by
// a time is heard as hardly more than the time.
void SpeechTest::newRequestCutsTheLastShort()
{
    Sound whole, cut;
    QVERIFY(hear(longTalk(), TextLanguage::English, &whole));
    const QString time = QString::fromStdString(Spoken24Text(1290, TextLanguage::English));
    QSignalSpy speaking(m_speaker, &Speaker::speakingChanged);
    m_speaker->say(longTalk(), TextLanguage::English);
    QVERIFY(speaking.wait(10000));
    QVERIFY(hear(time, TextLanguage::English, &cut));
    QVERIFY2(cut.seconds < whole.seconds / 2, qPrintable(u"%1 s of %2 s"_s.arg(cut.seconds).arg(whole.seconds)));
}

// With the listening switch on, 出題 says the time the question gives, once:
// as long as that text said by itself. A press on its card says it again.
void SpeechTest::listeningQuestionIsHeard()
{
    const QString given = QString::fromStdString(Spoken12Text(570, TextLanguage::Chinese));
    Sound alone, asked, again;
    QVERIFY(hear(given, TextLanguage::Chinese, &alone));

    MainWindow window;
    window.setSpeaker(m_speaker);
    window.setRandomSource(std::make_unique<lessonscript::Draws>(std::deque<int>{570, 0}));
    QStringList notes;
    window.act([&](lesson::Lesson &l) { lessonscript::run(l, u"mode 12; cancel 24"_s, &notes); });
    window.ui.listenSwitch->click();
    QVERIFY(window.lesson().listening());
    QVERIFY(hear(u"出題"_s, [&] { window.ui.askButton->click(); }, &asked));
    QVERIFY(window.lesson().card() == lesson::Notation::Twelve);
    QVERIFY(hear(u"a press on the card"_s, [&] { emit window.ui.card12->clicked(); }, &again));
    for (const Sound &heard : {asked, again}) {
        QVERIFY2(heard.seconds > alone.seconds * 0.85 && heard.seconds < alone.seconds * 1.15,
                 qPrintable(u"%1 s against %2 s"_s.arg(heard.seconds).arg(alone.seconds)));
        QVERIFY2(heard.rms > 0.01, qPrintable(QString::number(heard.rms)));
    }
}

// Leaving while the engine speaks takes no time: the program does not wait
// for the talk to end.
void SpeechTest::stopsAtOnceOnExit()
{
    QSignalSpy speaking(m_speaker, &Speaker::speakingChanged);
    m_speaker->say(longTalk(), TextLanguage::English);
    QVERIFY(speaking.wait(10000));
    QElapsedTimer t;
    t.start();
    delete m_speaker;
    m_speaker = nullptr;
    QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
