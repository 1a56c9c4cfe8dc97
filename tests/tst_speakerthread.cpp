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

namespace {

// An engine whose start never returns, as a speech server that never answers.
class StuckEngine : public speech::Engine
{
public:
    explicit StuckEngine(QSemaphore *entered) : m_entered(entered) {}
    void start() override
    {
        m_entered->release();
        QSemaphore never;
        never.acquire();
    }
    void say(const QString &, TextLanguage) override {}
    void stop() override {}

private:
    QSemaphore *m_entered;
};

// The program's end with a stuck engine; a return from here is the fault.
int endWithStuckEngine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QSemaphore entered;
    auto *speaker = new speech::ThreadedSpeaker(new StuckEngine(&entered), nullptr, std::chrono::milliseconds(50));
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
    void stuckEngineEndsTheProgramAtOnce();
};

void SpeakerThreadTest::stuckEngineEndsTheProgramAtOnce()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SPEAKERTHREAD_CHILD"), QStringLiteral("1"));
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
