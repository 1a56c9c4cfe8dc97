// Which press on an answer pad each key stands for: the key map the window
// uses, on its own, so that it also runs where no window can be shown.
#include "answerkeys.h"

#include <QTest>

using exercise::Key;
using exercise::PadPress;

Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(PadPress)

class AnswerKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void padKeyFor_data();
    void padKeyFor();
};

void AnswerKeysTest::padKeyFor_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QByteArray>("text"); // UTF-8, as the window passes it
    QTest::addColumn<PadPress>("press");
    QTest::addColumn<QByteArray>("tile"); // the text of the tile pressed

    const Key other = Key::Other;
    QTest::newRow("0") << other << QByteArray("0") << PadPress::Tile << QByteArray("0");
    QTest::newRow("9") << other << QByteArray("9") << PadPress::Tile << QByteArray("9");
    QTest::newRow(":") << other << QByteArray(":") << PadPress::Tile << QByteArray(":");
    QTest::newRow("a") << other << QByteArray("a") << PadPress::Tile << QByteArray("a.m.");
    QTest::newRow("A") << other << QByteArray("A") << PadPress::Tile << QByteArray("a.m.");
    QTest::newRow("p") << other << QByteArray("p") << PadPress::Tile << QByteArray("p.m.");
    QTest::newRow("P") << other << QByteArray("P") << PadPress::Tile << QByteArray("p.m.");
    QTest::newRow("上午") << other << QByteArray("上午") << PadPress::Tile << QByteArray("上午");
    QTest::newRow("下午") << other << QByteArray("下午") << PadPress::Tile << QByteArray("下午");
    QTest::newRow("時") << other << QByteArray("時") << PadPress::Tile << QByteArray("時");
    QTest::newRow("分") << other << QByteArray("分") << PadPress::Tile << QByteArray("分");
    QTest::newRow("Backspace") << Key::Backspace << QByteArray() << PadPress::Tile << QByteArray("DEL");
    QTest::newRow("Delete") << Key::Delete << QByteArray() << PadPress::Tile << QByteArray("DEL");
    QTest::newRow("Return") << Key::Return << QByteArray("\r") << PadPress::Submit << QByteArray();
    QTest::newRow("Enter") << Key::Enter << QByteArray("\r") << PadPress::Submit << QByteArray();
    QTest::newRow("Escape") << Key::Escape << QByteArray("\x1b") << PadPress::Cancel << QByteArray();
    // Nothing else presses anything: other letters, two digits at once (an
    // input method's commit), a word that only starts like a tile's.
    QTest::newRow("x") << other << QByteArray("x") << PadPress::None << QByteArray();
    QTest::newRow("space") << other << QByteArray(" ") << PadPress::None << QByteArray();
    QTest::newRow("12") << other << QByteArray("12") << PadPress::None << QByteArray();
    QTest::newRow("am") << other << QByteArray("am") << PadPress::None << QByteArray();
    QTest::newRow("上") << other << QByteArray("上") << PadPress::None << QByteArray();
    QTest::newRow("nothing") << other << QByteArray() << PadPress::None << QByteArray();
}

void AnswerKeysTest::padKeyFor()
{
    QFETCH(Key, key);
    QFETCH(QByteArray, text);
    QFETCH(PadPress, press);
    QFETCH(QByteArray, tile);
    const exercise::PadKey got = exercise::padKeyFor(key, std::string_view(text.constData(), text.size()));
    QCOMPARE(got.press, press);
    if (press == PadPress::Tile) {
        const std::string_view shown = exercise::tileText(got.tile);
        QCOMPARE(QByteArray(shown.data(), qsizetype(shown.size())), tile);
    }
}

QTEST_APPLESS_MAIN(AnswerKeysTest)
#include "tst_answerkeys.moc"
