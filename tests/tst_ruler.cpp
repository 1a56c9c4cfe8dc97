// The ruler: hour-mark texts, the day's picture pixel by pixel, and the
// pointer geometry that keeps the box on the current minute's line.
#include "formfixture.h"
#include "fonts.h"
#include "hourmarks.h"
#include "pointer.h"
#include "rulerpicture.h"
#include "timetext.h"

#include <QPainter>

class RulerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_form.reset(); }

    void hourMarks_data();
    void hourMarks();
    void roundHalfEven_data();
    void roundHalfEven();
    void pointerWorkedValues_data();
    void pointerWorkedValues();
    void boxStaysOnTheMinuteLineAllDay();
    void pressMinute_data();
    void pressMinute();

    void bandsAxisAndMargins_data();
    void bandsAxisAndMargins();
    void ticksCoverTheirColumns();
    void hourLabelsShareTheColonColumn();
    void labelBackgrounds();

private:
    QColor at(int x, int y) const { return m_form->ui.rulerPicture->canvas().pixelColor(x, y); }
    std::unique_ptr<MainWindow> m_form;
};

void RulerTest::initTestCase()
{
    m_form = showForm();
}

void RulerTest::hourMarks_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text12");
    QTest::addColumn<QString>("text24");
    // Both midnights, noon, the first hour on either side of noon, and where a
    // number grows from one digit to two (9 and 10, 21 and 22).
    QTest::newRow("0 starting midnight") << 0 << 12 << "12:00" << "00:00";
    QTest::newRow("1") << 1 << 1 << "1:00" << "01:00";
    QTest::newRow("9") << 9 << 9 << "9:00" << "09:00";
    QTest::newRow("10") << 10 << 10 << "10:00" << "10:00";
    QTest::newRow("11") << 11 << 11 << "11:00" << "11:00";
    QTest::newRow("12 noon") << 12 << 12 << "12:00" << "12:00";
    QTest::newRow("13") << 13 << 1 << "1:00" << "13:00";
    QTest::newRow("21") << 21 << 9 << "9:00" << "21:00";
    QTest::newRow("22") << 22 << 10 << "10:00" << "22:00";
    QTest::newRow("23") << 23 << 11 << "11:00" << "23:00";
    QTest::newRow("24 closing midnight") << 24 << 12 << "12:00" << "00:00";
}

void RulerTest::hourMarks()
{
    QFETCH(int, hour);
    QFETCH(int, left);
    QFETCH(QString, text12);
    QFETCH(QString, text24);
    QCOMPARE(iLeft(hour), left);
    QCOMPARE(QString::fromStdString(tim12str(hour)), text12);
    QCOMPARE(QString::fromStdString(tim24str(hour)), text24);
}

void RulerTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("410.5 down to even") << 410.5 << 410;
    QTest::newRow("309.5 up to even") << 309.5 << 310;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("below half") << 2.49 << 2;
    QTest::newRow("above half") << 2.51 << 3;
    QTest::newRow("negative half") << -2.5 << -2;
}

void RulerTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(ruler::roundHalfEven(value), rounded);
}

void RulerTest::pointerWorkedValues_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("pictureTop");
    QTest::addColumn<int>("boxTop");
    const int rows[][3] = {{0, 0, 15},       {1, -1, 15},      {2, -1, 16},     {60, -34, 41},
                           {360, -205, 170}, {719, -410, 324}, {720, -410, 325}, {721, -411, 325},
                           {1080, -616, 479}, {1439, -820, 634}, {1440, -821, 634}};
    for (const auto &r : rows)
        QTest::addRow("position %d", r[0]) << r[0] << r[1] << r[2];
}

// The worked values, through the real window: scroll bar, picture and box.
void RulerTest::pointerWorkedValues()
{
    QFETCH(int, position);
    QFETCH(int, pictureTop);
    QFETCH(int, boxTop);
    act(*m_form, QStringLiteral("scroll %1").arg(position));
    QCOMPARE(m_form->ui.rulerScrollBar->value(), position);
    QCOMPARE(m_form->ui.rulerPicture->y(), pictureTop);
    QCOMPARE(m_form->ui.pointer->y(), boxTop);
    QCOMPARE(m_form->lesson().minute(), position);
    QCOMPARE(m_form->ui.time24->text(), QString::fromStdString(Time24Text(position)));
}

void RulerTest::boxStaysOnTheMinuteLineAllDay()
{
    act(*m_form, "scroll 0");
    for (int p = 0; p <= 1440; ++p) {
        if (p > 0)
            QTest::keyClick(m_form->ui.rulerScrollBar, Qt::Key_Down); // one minute down the bar
        const int lineInPanel = m_form->ui.rulerPicture->y() + ruler::TopMargin + p;
        const int boxMiddle = m_form->ui.pointer->y() + ruler::BoxHalfHeight;
        QCOMPARE(boxMiddle, lineInPanel);
        QCOMPARE(m_form->lesson().minute(), p);
    }
    // Half-up rounding would put the box a pixel below the noon line.
    QCOMPARE(ruler::boxTop(720, 1440, 679) + 15, ruler::pictureTop(720, 1440, 1560, 679) + 30 + 720);
}

void RulerTest::pressMinute_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("minute");
    const int rows[][2] = {{0, -30}, {25, -5}, {26, 0}, {27, 0}, {34, 0}, {35, 5},
                           {1469, 1435}, {1470, 1440}, {1477, 1445}, {1499, 1465}};
    for (const auto &r : rows)
        QTest::addRow("row %d", r[0]) << r[0] << r[1];
}

void RulerTest::pressMinute()
{
    QFETCH(int, row);
    QFETCH(int, minute);
    QCOMPARE(ruler::pressMinute(row), minute);
}

void RulerTest::bandsAxisAndMargins_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("color");
    const QColor white(Qt::white), black(Qt::black);
    QTest::newRow("top margin") << 10 << 29 << white;
    QTest::newRow("first morning row") << 10 << 30 << ruler::MorningBand;
    QTest::newRow("last morning row") << 10 << 749 << ruler::MorningBand;
    QTest::newRow("first afternoon row") << 10 << 750 << ruler::AfternoonBand;
    QTest::newRow("last afternoon row") << 10 << 1469 << ruler::AfternoonBand;
    QTest::newRow("first row below the bands") << 10 << 1470 << white;
    QTest::newRow("bands end at x 174") << 174 << 400 << ruler::MorningBand;
    QTest::newRow("axis in the top margin") << 175 << 0 << black;
    QTest::newRow("axis mid-morning") << 175 << 400 << black;
    QTest::newRow("axis last row") << 175 << 1559 << black;
    QTest::newRow("right of the axis") << 176 << 400 << white;
    QTest::newRow("bottom margin") << 100 << 1540 << white;
    QTest::newRow("right edge") << 318 << 1000 << white;
}

void RulerTest::bandsAxisAndMargins()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, color);
    QCOMPARE(at(x, y), color);
}

void RulerTest::ticksCoverTheirColumns()
{
    for (int i = 0; i <= 24; ++i) {
        const int dy = 30 + 60 * i;
        for (int x = 150; x <= 199; ++x)
            QCOMPARE(at(x, dy), QColor(Qt::black));
        QVERIFY(at(149, dy) != QColor(Qt::black));
        QCOMPARE(at(200, dy), QColor(Qt::white));
        QVERIFY(at(160, dy + 1) != QColor(Qt::black)); // one pixel high
    }
    // The axis is black over the whole height, margins included.
    for (int y = 0; y < 1560; ++y)
        QCOMPARE(at(175, y), QColor(Qt::black));
}

namespace {
// Rightmost column left of the ticks holding text ink on rows y0..y1.
int rightmostInk(const QImage &picture, int y0, int y1)
{
    for (int x = 149; x >= 0; --x)
        for (int y = y0; y <= y1; ++y)
            if (qGray(picture.pixel(x, y)) < 100)
                return x;
    return -1;
}
} // namespace

void RulerTest::hourLabelsShareTheColonColumn()
{
    const QImage &picture = m_form->ui.rulerPicture->canvas();
    const int half = QFontMetrics(fonts::face(fonts::Arial, 21)).height() / 2;
    auto inkEnd = [&](int hour) {
        const int dy = 30 + 60 * hour;
        return rightmostInk(picture, dy - half, dy + half - 2);
    };
    const int oneDigit = inkEnd(1);
    QVERIFY(oneDigit > 100);
    for (int hour : {2, 9, 10, 11, 12, 13, 22})
        QCOMPARE(inkEnd(hour), oneDigit);
}

// On a grey picture, the 24-hour labels stand on white cells while the
// 12-hour labels and the words let the background show between the glyphs.
void RulerTest::labelBackgrounds()
{
    QImage grey(319, 1560, QImage::Format_RGB32);
    grey.fill(QColor(100, 100, 100));
    {
        QPainter painter(&grey);
        ruler::drawDay(painter, 319, 1560, fonts::face(fonts::Arial, 21), fonts::face(fonts::Ming, 21));
    }
    const QFontMetrics fm(fonts::face(fonts::Arial, 21));
    const int top = 30 + 60 * 5 - fm.height() / 2;
    // Just inside the 24-hour cell, above the glyphs: white.
    QCOMPARE(grey.pixelColor(211, top + 1), QColor(Qt::white));
    QCOMPARE(grey.pixelColor(210 + fm.horizontalAdvance("05:00") - 1, top + fm.height() - 1), QColor(Qt::white));
    // Right of the cell: the grey shows.
    QCOMPARE(grey.pixelColor(210 + fm.horizontalAdvance("05:00") + 2, top + 1), QColor(100, 100, 100));
    // The 12-hour label of 5:00 is over the band: band colour between glyphs.
    QCOMPARE(at(120, top + 1), ruler::MorningBand);
    // The 12-hour label of noon straddles both bands, both show around it.
    QCOMPARE(at(100, 749), ruler::MorningBand);
    QCOMPARE(at(100, 751), ruler::AfternoonBand);
    // The words are drawn: ink near x 25 on the midnight and noon lines.
    QVERIFY(rightmostInk(m_form->ui.rulerPicture->canvas(), 20, 40) >= 25);
    int wordInk = 0;
    for (int x = 25; x < 70; ++x)
        for (int y = 740; y < 760; ++y)
            wordInk += qGray(m_form->ui.rulerPicture->canvas().pixel(x, y)) < 100;
    QVERIFY(wordInk > 20);
}

QTEST_MAIN(RulerTest)
#include "tst_ruler.moc"
