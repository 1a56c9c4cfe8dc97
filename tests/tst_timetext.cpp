// The time texts the window shows and the exercise marks against.
#include "timetext.h"

#include <QTest>

class TimeTextTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void wholeDayIsConsistent();
    void marginsAreLimitedToTheDay_data();
    void marginsAreLimitedToTheDay();
};

void TimeTextTest::workedExamples_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text24");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    QTest::newRow("0") << 0 << "00:00" << 0 << "12:00a.m." << u"上午12時0分"_qs;
    QTest::newRow("5") << 5 << "00:05" << 0 << "12:05a.m." << u"上午12時5分"_qs;
    QTest::newRow("10") << 10 << "00:10" << 0 << "12:10a.m." << u"上午12時10分"_qs;
    QTest::newRow("59") << 59 << "00:59" << 0 << "12:59a.m." << u"上午12時59分"_qs;
    QTest::newRow("60") << 60 << "01:00" << 0 << "1:00a.m." << u"上午1時0分"_qs;
    QTest::newRow("65") << 65 << "01:05" << 0 << "1:05a.m." << u"上午1時5分"_qs;
    QTest::newRow("545") << 545 << "09:05" << 0 << "9:05a.m." << u"上午9時5分"_qs;
    QTest::newRow("600") << 600 << "10:00" << 0 << "10:00a.m." << u"上午10時0分"_qs;
    QTest::newRow("719") << 719 << "11:59" << 0 << "11:59a.m." << u"上午11時59分"_qs;
    QTest::newRow("720 noon") << 720 << "12:00" << 1 << "12:00p.m." << u"下午12時0分"_qs;
    QTest::newRow("721") << 721 << "12:01" << 1 << "12:01p.m." << u"下午12時1分"_qs;
    QTest::newRow("750") << 750 << "12:30" << 1 << "12:30p.m." << u"下午12時30分"_qs;
    QTest::newRow("779") << 779 << "12:59" << 1 << "12:59p.m." << u"下午12時59分"_qs;
    QTest::newRow("780") << 780 << "13:00" << 1 << "1:00p.m." << u"下午1時0分"_qs;
    QTest::newRow("1380") << 1380 << "23:00" << 1 << "11:00p.m." << u"下午11時0分"_qs;
    QTest::newRow("1439") << 1439 << "23:59" << 1 << "11:59p.m." << u"下午11時59分"_qs;
    QTest::newRow("1440 closing midnight") << 1440 << "00:00" << 0 << "12:00a.m." << u"上午12時0分"_qs;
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

// Every minute of the day: the 24-hour text is five characters that read back
// as the minute, and the 12-hour texts agree with it.
void TimeTextTest::wholeDayIsConsistent()
{
    for (int m = 0; m <= 1440; ++m) {
        const QString t24 = QString::fromStdString(Time24Text(m));
        QCOMPARE(t24.size(), 5);
        QCOMPARE(t24.at(2), QChar(':'));
        const int hour = t24.left(2).toInt();
        const int minute = t24.mid(3).toInt();
        QCOMPARE(hour * 60 + minute, m % 1440);

        const int slot = TimeSlotOf(m);
        QCOMPARE(slot, (m % 1440) >= 720 ? 1 : 0);

        int hour12 = hour % 12;
        if (hour12 == 0)
            hour12 = 12;
        const QString en = QString::fromStdString(Time12Text(m, TextLanguage::English));
        QCOMPARE(en, QStringLiteral("%1:%2%3").arg(hour12).arg(minute, 2, 10, QChar('0'))
                         .arg(slot ? "p.m." : "a.m."));
        const QString zh = QString::fromStdString(Time12Text(m, TextLanguage::Chinese));
        QCOMPARE(zh, QStringLiteral("%1%2時%3分").arg(slot ? u"下午"_qs : u"上午"_qs).arg(hour12).arg(minute));
        QVERIFY(!en.contains(' ') && !zh.contains(' '));
    }
}

void TimeTextTest::marginsAreLimitedToTheDay_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("limited");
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
    QCOMPARE(Time24Text(minute), Time24Text(limited));
    QCOMPARE(TimeSlotOf(minute), TimeSlotOf(limited));
    QCOMPARE(Time12Text(minute, TextLanguage::English), Time12Text(limited, TextLanguage::English));
    QCOMPARE(Time12Text(minute, TextLanguage::Chinese), Time12Text(limited, TextLanguage::Chinese));
    QVERIFY(Time24Text(minute).find('-') == std::string::npos);
}

QTEST_APPLESS_MAIN(TimeTextTest)
#include "tst_timetext.moc"
