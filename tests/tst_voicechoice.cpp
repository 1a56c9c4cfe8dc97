// Which of an engine's voices reads each language: the voice lists the
// engines give on the systems the program runs on.
#include "voicechoice.h"

#include <QTest>

using namespace Qt::StringLiterals;
using speech::VoiceInfo;

// Gives speech::chooseVoice() one voice list per row and compares the index it returns for Chinese
// and for English, where -1 means that no voice fits. Both languages are asked of the same list,
// so a row also shows that one can be missing while the other is found.
class VoiceChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

void VoiceChoiceTest::choose_data()
{
    QTest::addColumn<QList<VoiceInfo>>("voices");
    QTest::addColumn<int>("chinese");
    QTest::addColumn<int>("english");

    // The C locale names no language, so such a voice can be known by its name only. In the first
    // row Mandarin with Pinyin at 4 wins over the earlier entries at 1 and 2, and America at 6
    // over the Caribbean at 5, though both are en_US. In the second, Taiwan at 2 wins over Hong
    // Kong at 0 and the mainland at 3.
    const QLocale c = QLocale::c();
    // espeak-ng through speech-dispatcher on Qt 6.4: Mandarin under no locale.
    QTest::newRow("espeak-ng")
        << QList<VoiceInfo>{{u"Bishnupriya Manipuri"_s, c},
                            {u"Chinese (Mandarin, latin as English)+Alex"_s, c},
                            {u"Chinese (Mandarin, latin as English)"_s, c},
                            {u"Hakka Chinese"_s, c},
                            {u"Chinese (Mandarin, latin as Pinyin)"_s, c},
                            {u"English (Caribbean)"_s, QLocale(u"en_US"_s)},
                            {u"English (America)"_s, QLocale(u"en_US"_s)},
                            {u"English (America, New York City)"_s, QLocale(u"en_US"_s)},
                            {u"English (Great Britain)"_s, QLocale(u"en_GB"_s)},
                            {u"Chinese (Cantonese)"_s, QLocale(u"yue_HK"_s)}}
        << 4 << 6;
    // Windows with the voices of Taiwan, Hong Kong and the UK.
    QTest::newRow("Windows zh-TW, zh-HK, en-GB")
        << QList<VoiceInfo>{{u"Microsoft Tracy"_s, QLocale(u"zh_HK"_s)},
                            {u"Microsoft Hazel"_s, QLocale(u"en_GB"_s)},
                            {u"Microsoft Hanhan"_s, QLocale(u"zh_TW"_s)},
                            {u"Microsoft Huihui"_s, QLocale(u"zh_CN"_s)}}
        << 2 << 1;
    // A zh_CN locale counts for more than a Mandarin name without a locale, even later in the
    // list.
    QTest::newRow("mainland Mandarin before a name")
        << QList<VoiceInfo>{{u"Chinese (Mandarin)"_s, c}, {u"Microsoft Huihui"_s, QLocale(u"zh_CN"_s)}}
        << 1 << -1;
    // Cantonese is refused under zh_HK as well as yue_HK, and does not serve as a fallback.
    QTest::newRow("Cantonese only: no Chinese voice")
        << QList<VoiceInfo>{{u"Microsoft Tracy"_s, QLocale(u"zh_HK"_s)}, {u"Chinese (Cantonese)"_s, QLocale(u"yue_HK"_s)},
                            {u"English (Scotland)"_s, QLocale(u"en_GB"_s)}}
        << -1 << 2;
    // An empty list must give -1, never index 0.
    QTest::newRow("no voices") << QList<VoiceInfo>{} << -1 << -1;
}

void VoiceChoiceTest::choose()
{
    QFETCH(QList<VoiceInfo>, voices);
    QFETCH(int, chinese);
    QFETCH(int, english);
    QCOMPARE(speech::chooseVoice(voices, TextLanguage::Chinese), chinese);
    QCOMPARE(speech::chooseVoice(voices, TextLanguage::English), english);
}

QTEST_APPLESS_MAIN(VoiceChoiceTest)
#include "tst_voicechoice.moc"
