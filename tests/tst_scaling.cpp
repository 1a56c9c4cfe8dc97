// The window under Qt's high-DPI scaling: it keeps its proportions as one
// piece. Run with QT_SCALE_FACTOR set (1.25 and 2), or with WINDOW_SCALE for
// the factor the program sets itself once the application runs (0.5 to 1.2).
#include "formfixture.h"
#include "imagediff.h"
#include "picture.h"
#include "framelines.h"
#include "scaling.h"
#include "fonts.h"
#include "smallscale_version.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <cmath>

namespace {

// A control's place in the window's layout, wherever in the form it lies.
QRect inWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// A picture drawn on the window's white.
QImage onWhite(const QImage &picture)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

} // namespace

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_form.reset(); }
    void windowScalesAsOnePiece();
    void timeTextsAreDrawn();
    void panelsStillCoverTheirTexts();
    void rulerEdgeIsRepainted();
    void buttonFrameIsWhole();
    void pointerBoxSitsOnTheMinuteLine_data();
    void pointerBoxSitsOnTheMinuteLine();
    void clockPictureIsDecodedAtTheScreensPixels();
    void padCoversItsPlaceAndLeavesNothingBehind();
    void rulerPressLandsOnItsRow_data();
    void rulerPressLandsOnItsRow();
    void belowOnePartIsTheRunningQts();

private:
    std::unique_ptr<MainWindow> m_form;
    qreal m_scale = 1;
};

void ScalingTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("WINDOW_SCALE"))
        scaling::apply(qEnvironmentVariable("WINDOW_SCALE").toDouble());
    m_form = showForm();
    m_scale = m_form->devicePixelRatioF();
    QVERIFY2(m_scale != 1, "run with a scale factor other than 1");
    act(*m_form, "scroll 1; scroll 0"); // the banner goes
}

void ScalingTest::windowScalesAsOnePiece()
{
    const QImage shot = m_form->grab().toImage();
    QCOMPARE(shot.size(), (QSizeF(1280, 900) * m_scale).toSize());
    // Places, sizes and the numbers the code sets stay in layout pixels.
    QCOMPARE(m_form->size(), QSize(1280, 900));
    QCOMPARE(inWindow(m_form->ui.pad12).topLeft(), QPoint(40, 340));
    QCOMPARE(m_form->ui.rulerPicture->size(), QSize(319, 1560));
    QCOMPARE(inWindow(m_form->ui.rulerFrame), QRect(486, 160, 341, 683));
    // The ruler's picture is drawn at the screen's resolution.
    QCOMPARE(m_form->ui.rulerPicture->canvas().size(), (QSizeF(319, 1560) * m_scale).toSize());
    // Fonts scale with the rest: the title strip's text fits its strip.
    QCOMPARE(shot.pixelColor(int(640 * m_scale), int(2 * m_scale)), QColor(0, 0, 160));
    QCOMPARE(shot.pixelColor(int(700 * m_scale), int(40 * m_scale)), QColor(Qt::white));
    // The large time texts are drawn, at the larger size.
    int navy = 0;
    const QRect text = inWindow(m_form->ui.time24);
    for (int y = int(text.top() * m_scale); y < int((text.bottom() + 1) * m_scale); ++y)
        for (int x = int(text.left() * m_scale); x < int((text.right() + 1) * m_scale); ++x)
            navy += shot.pixelColor(x, y) == QColor(0, 0, 128);
    QVERIFY2(navy > 1000 * m_scale * m_scale, qPrintable(QString::number(navy)));
}

// The large time texts show at every scale, drawn from
// the glyph cache the program sets up for them (a cache that could not hold
// glyphs this large once drew nothing at all).
void ScalingTest::timeTextsAreDrawn()
{
    const QImage shot = m_form->grab().toImage();
    for (const QLabel *text : {m_form->ui.time12, m_form->ui.time24}) {
        const QRect box(QPointF(inWindow(text).topLeft() * m_scale).toPoint(),
                        (QSizeF(text->size()) * m_scale).toSize());
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 160;
        QVERIFY2(ink > box.width() * box.height() / 50,
                 qPrintable(QStringLiteral("%1: %2 pixels of ink").arg(text->objectName()).arg(ink)));
    }
}

void ScalingTest::panelsStillCoverTheirTexts()
{
    click(m_form->ui.showOnly12);
    QVERIFY(m_form->ui.pad24->isVisible());
    QImage shot = m_form->grab().toImage();
    const QRect text = inWindow(m_form->ui.time24);
    const QColor panel(255, 255, 128);
    // Nothing of the navy 24-hour text shows through the panel.
    for (int y = int(text.top() * m_scale); y < int((text.bottom() + 1) * m_scale); y += 3)
        for (int x = int(text.left() * m_scale); x < int((text.right() + 1) * m_scale); x += 3)
            QVERIFY(shot.pixelColor(x, y) != QColor(0, 0, 128));
    QCOMPARE(shot.pixelColor(int((text.left() + 5) * m_scale), int((text.bottom() - 2) * m_scale)), panel);
    click(m_form->ui.showBoth);
}

// On the screen itself, where the ruler picture meets the scroll bar: below a
// scale of 1 that device column lies partly outside the picture. It shows
// white, not what was there before (black at start, then the yellow of the
// scroll hint once the hint has gone).
void ScalingTest::rulerEdgeIsRepainted()
{
    if (m_scale >= 1)
        QSKIP("at 1 and above Qt scales the window's drawing itself");
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QImage shot = m_form->screen()->grabWindow(m_form->winId()).toImage();
    QCOMPARE(shot.size(), (QSizeF(1280, 900) * m_scale).toSize());
    const QPoint panel = m_form->ui.rulerPanel->mapTo(m_form.get(), QPoint(0, 0));
    const int edge = int((panel.x() + m_form->ui.rulerPicture->width()) * m_scale);
    int other = 0;
    for (int y = int((panel.y() + 2) * m_scale); y < int((panel.y() + 677) * m_scale); ++y)
        other += shot.pixelColor(edge, y) != QColor(Qt::white);
    QVERIFY2(other == 0, qPrintable(QStringLiteral("%1 pixels not white in column %2").arg(other).arg(edge)));
}

// On the screen itself, 離開's frame shows on all four sides, also where the
// button's edge falls on half a screen pixel.
void ScalingTest::buttonFrameIsWhole()
{
    if (m_scale >= 1)
        QSKIP("at 1 and above Qt scales the window's drawing itself");
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QImage shot = m_form->screen()->grabWindow(m_form->winId()).toImage();
    const QRectF layout = inWindow(m_form->ui.quitButton);
    const QRect button(QPointF(layout.topLeft() * m_scale).toPoint(),
                       ((layout.bottomRight() + QPointF(1, 1)) * m_scale).toPoint() - QPoint(1, 1));
    QString why;
    QVERIFY2(framelines::whole(shot, button, &why), qPrintable(why));
}

void ScalingTest::pointerBoxSitsOnTheMinuteLine_data()
{
    QTest::addColumn<int>("hour");
    QTest::newRow("00:00") << 0;
    QTest::newRow("noon") << 12;
    QTest::newRow("24:00") << 24;
}

// On the screen itself: the hour's tick lies midway between the box's top
// and bottom outline, from the first to the last position (within a screen
// pixel at half size, where the ruler and the box round apart).
void ScalingTest::pointerBoxSitsOnTheMinuteLine()
{
    QFETCH(int, hour);
    act(*m_form, QStringLiteral("scroll %1").arg(hour * 60));
    const QImage shot = m_form->grab().toImage();
    const QPoint panel = m_form->ui.rulerPanel->mapTo(m_form.get(), QPoint(0, 0));

    // Look around the box only: other ticks and blue texts lie elsewhere.
    const int from = int((panel.y() + m_form->ui.pointer->y() - 4) * m_scale);
    const int to = int((panel.y() + m_form->ui.pointer->y() + 34) * m_scale);

    const int boxX = int((panel.x() + 80 + 100) * m_scale); // across the box's outline
    QList<int> blueRows;
    for (int y = from; y <= to; ++y)
        if (shot.pixelColor(boxX, y) == QColor(0, 0, 255))
            blueRows << y;
    QVERIFY(blueRows.size() >= 2);
    const double boxMiddle = (blueRows.first() + blueRows.last()) / 2.0;

    const int tickX = int((panel.x() + 195) * m_scale); // tick column, right of the axis
    QList<int> tickRows;
    for (int y = blueRows.first() + 1; y < blueRows.last(); ++y)
        if (shot.pixelColor(tickX, y) == QColor(Qt::black))
            tickRows << y;
    QVERIFY(!tickRows.isEmpty());
    const double tick = (tickRows.first() + tickRows.last()) / 2.0;
    QVERIFY2(qAbs(boxMiddle - tick) <= std::max(1.5 * m_scale, 1.0),
             qPrintable(QStringLiteral("tick %1, box %2..%3").arg(tick).arg(blueRows.first()).arg(blueRows.last())));
}

// The clock's picture is decoded at the screen's pixels: as sharp as the
// picture file at that size, not its 96 DPI copy stretched.
void ScalingTest::clockPictureIsDecodedAtTheScreensPixels()
{
    const QImage shot = m_form->grab().toImage();
    const QRect layout(inWindow(m_form->ui.clockPicture).topLeft(), m_form->ui.clockPicture->fittedSize());
    QCOMPARE(layout, QRect(0, 756, 121, 144));
    const QRect box(QPointF(layout.topLeft() * m_scale).toPoint(), (QSizeF(layout.size()) * m_scale).toSize());
    QImageReader reader(QStringLiteral(":/timeruler/picture.png"));
    reader.setScaledSize(box.size());
    const QImage sharp = onWhite(reader.read());
    const QImage stretched = onWhite(rawPicture(QStringLiteral(":/timeruler/picture-121x144.argb32"), layout.size())
                                         .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Clear of the window's left line and of the credit beside the picture.
    const QRect clear(QPointF(QPointF(2, 0) * m_scale).toPoint(), (QSizeF(110, 140) * m_scale).toSize());
    const QImage shown = shot.copy(clear.translated(box.topLeft()));
    const double fromSharp = meanDifference(shown, sharp.copy(clear));
    const double fromStretched = meanDifference(shown, stretched.copy(clear));
    QVERIFY2(fromSharp < 1 && fromSharp < fromStretched / 2,
             qPrintable(QStringLiteral("%1 from the picture decoded at %2 x %3, %4 from the stretched copy")
                            .arg(fromSharp).arg(box.width()).arg(box.height()).arg(fromStretched)));
}

// On the screen itself: an open pad fills its place and nothing beyond it,
// and once it closes again nothing of it stays behind.
void ScalingTest::padCoversItsPlaceAndLeavesNothingBehind()
{
    if (m_scale >= 1)
        QSKIP("at 1 and above Qt scales the window's drawing itself");
    // A window of its own, where no other test has drawn.
    const std::unique_ptr<MainWindow> form = showForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRgb panel = qRgb(255, 255, 128);
    const QRect layout = inWindow(form->ui.pad24);
    QCOMPARE(layout, QRect(852, 340, 397, 410));
    const QRect place(QPointF(layout.topLeft() * m_scale).toPoint(), (QSizeF(layout.size()) * m_scale).toSize());
    // The pad's pixels inside its place and outside it (a pixel off its edges,
    // which an edge on part of a pixel can touch).
    const QRect around = place.adjusted(-1, -1, 1, 1);
    const auto padPixels = [&] {
        const QImage shot =
            form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        int inside = 0, edge = 0, outside = 0;
        for (int y = 0; y < shot.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x)
                if (row[x] == panel)
                    ++(place.contains(x, y) ? inside : around.contains(x, y) ? edge : outside);
        }
        return std::pair(inside, outside);
    };
    // Elsewhere the window has a few pixels of that colour of its own.
    const auto [none, elsewhere] = padPixels();
    QCOMPARE(none, 0);

    click(form->ui.showOnly12);
    QVERIFY(form->ui.pad24->isVisible());
    const int area = place.width() * place.height();
    std::pair<int, int> open;
    QTRY_VERIFY2_WITH_TIMEOUT((open = padPixels()).first > area / 4 && open.second == elsewhere,
                              qPrintable(QStringLiteral("%1 of %2 pixels in its place, %3 outside instead of %4")
                                             .arg(open.first).arg(area).arg(open.second).arg(elsewhere)),
                              1000);

    click(form->ui.showBoth);
    QVERIFY(!form->ui.pad24->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(padPixels(), std::pair(0, elsewhere), 1000);
}

void ScalingTest::rulerPressLandsOnItsRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("time");
    QTest::newRow("row 124") << 124 << "01:30";
    QTest::newRow("row 125") << 125 << "01:35";
    QTest::newRow("row 129") << 129 << "01:35";
    QTest::newRow("row 130") << 130 << "01:40";
}

// A press as the window system reports it, in the screen's whole pixels, on
// the screen pixel where the ruler row begins: it picks that row's minute.
void ScalingTest::rulerPressLandsOnItsRow()
{
    QFETCH(int, row);
    QFETCH(QString, time);
    act(*m_form, "scroll 1; scroll 0"); // the pointer box back at the top, out of the way
    const QPointF layout(m_form->ui.rulerPicture->mapTo(m_form.get(), QPoint(100, row)));
    const QPointF native(std::round(layout.x() * m_scale), std::round(layout.y() * m_scale));
    QWindow *window = m_form->windowHandle();
    const QPointF global = native + QPointF(window->handle()->geometry().topLeft());
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, native, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, native, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    // Below 1 a screen pixel shows parts of two layout rows.
    if (m_scale >= 1)
        QCOMPARE(m_form->lesson().pressedRow().value_or(-1), row);
    else
        QVERIFY2(qAbs(m_form->lesson().pressedRow().value_or(-1) - row) <= 1, qPrintable(QString::number(m_form->lesson().pressedRow().value_or(-1))));
    QCOMPARE(m_form->ui.time24->text(), time);
}

// The build takes the part for drawing below scale 1 by the Qt it is made
// with: the Qt it runs on must scale a painter there, or leave it unscaled,
// as that part expects.
void ScalingTest::belowOnePartIsTheRunningQts()
{
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(0.5);
    QPainter painter(&probe);
    QCOMPARE(painter.deviceTransform().m11() < 1, smallscale::version::qtScalesBelowOne());
}

// The glyph cache is set up as the program's start sets it, before the
// application exists.
int main(int argc, char *argv[])
{
    fonts::cacheGlyphsUpTo(540);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ScalingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scaling.moc"
