// The speaker's thread as the program ends: an engine stuck starting (a
// speech server that never answers) neither holds the program up nor brings
// it down on the way out.
#include "threadedspeaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

// An engine whose start never returns, as a speech server that never
// answers: waiting on nothing, or reading a reply that never comes from a
// stream, whose lock the reading thread holds meanwhile (as speech-dispatcher's
// library does with its socket).
class StuckEngine : public speech::Engine
{
public:
    StuckEngine(QSemaphore *entered, bool reading) : m_entered(entered), m_reading(reading) {}
    void start() override
    {
        if (m_reading) {
            int ends[2];
            if (pipe(ends) == 0) {
                FILE *reply = fdopen(ends[0], "r");
                m_entered->release();
                char line[16];
                std::fgets(line, sizeof line, reply); // no writer ever writes
            }
        }
        m_entered->release();
        QSemaphore never;
        never.acquire();
    }
    void say(const QString &, TextLanguage) override {}
    void stop() override {}

private:
    QSemaphore *m_entered;
    bool m_reading;
};

// The program's end with a stuck engine; a return from here is the fault.
int endWithStuckEngine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QSemaphore entered;
    const bool reading = qEnvironmentVariable("SPEAKERTHREAD_CHILD") == QLatin1String("reading");
    auto *speaker = new speech::ThreadedSpeaker(new StuckEngine(&entered, reading), nullptr,
                                                std::chrono::milliseconds(50));
    speaker->start();
    entered.acquire();
    std::printf("stuck\n");
    delete speaker;
    std::printf("returned\n");
    return 3;
}

} // namespace

class SpeakerThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void stuckEngineEndsTheProgramAtOnce_data();
    void stuckEngineEndsTheProgramAtOnce();
};

void SpeakerThreadTest::stuckEngineEndsTheProgramAtOnce_data()
{
    QTest::addColumn<QString>("stuck");
    QTest::newRow("waiting") << QStringLiteral("waiting");
    QTest::newRow("reading a stream, holding its lock") << QStringLiteral("reading");
}

void SpeakerThreadTest::stuckEngineEndsTheProgramAtOnce()
{
    QFETCH(QString, stuck);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SPEAKERTHREAD_CHILD"), stuck);
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("stuck\n"));
    QVERIFY(clock.elapsed() < 15000);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("SPEAKERTHREAD_CHILD"))
        return endWithStuckEngine(argc, argv);
    QCoreApplication app(argc, argv);
    SpeakerThreadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_speakerthread.moc"
