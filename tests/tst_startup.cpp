// The window's frames from its showing on, recorded as they reach the
// screen, on the offscreen platform and on an X server: the first frame is
// the prepared window, whether the window is activated on showing or not.
#include "startup.h"
#include "startupframes.h"
#include "formfixture.h"
#include "picture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Takes a picture of the window as the screen has it each time the window
// paints, with whether its set-up had run by then.
class FrameRecorder : public QObject
{
public:
    struct Frame
    {
        QImage picture;
        bool prepared;
    };

    explicit FrameRecorder(MainWindow *form) : m_form(form) { qApp->installEventFilter(this); }
    ~FrameRecorder() override { qApp->removeEventFilter(this); }

    QList<Frame> frames;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_form)
            m_painted = true;
        const bool paints = (watched == m_form && event->type() == QEvent::UpdateRequest)
                            || (watched == m_form->windowHandle()
                                && (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest));
        if (!paints || m_delivering)
            return false;
        // Let the window paint and flush, then look at what reached the screen.
        m_delivering = true;
        m_painted = false;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        if (m_painted)
            record();
        return true;
    }

private:
    void record()
    {
        QWindow *window = m_form->windowHandle();
        if (!window || !window->isExposed())
            return;
        QImage picture = window->screen()->grabWindow(window->winId()).toImage();
        if (picture.isNull())
            return;
        if (!frames.isEmpty() && frames.last().picture == picture)
            return; // the same frame flushed again
        frames.append({picture.convertToFormat(QImage::Format_RGB32), m_form->isSetUp()});
    }

    MainWindow *m_form;
    bool m_delivering = false;
    bool m_painted = false;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameIsThePreparedWindow();
    void withheldActivationStillShowsThePreparedWindow();
    void unpreparedFramesAreFound();
    void prefittedPictureIsThePictureFitted();
    void iconWaitsForTheFirstFrame();
    void dayDrawnAheadIsTheWindowsOwn_data();
    void dayDrawnAheadIsTheWindowsOwn();
};

void StartupTest::firstFrameIsThePreparedWindow()
{
    MainWindow form;
    FrameRecorder recorder(&form);
    form.placeOnScreen();
    form.show();
    form.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(form.isSetUp(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.frames.isEmpty(), 10000);
    QTest::qWait(100); // any frame that follows close behind
    const QImage prepared = form.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QVERIFY2(recorder.frames.first().prepared, "a frame reached the screen before the set-up ran");
    for (int i = 0; i < recorder.frames.size(); ++i) {
        const QStringList shown = startupframes::placeholdersIn(recorder.frames[i].picture, prepared);
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("frame %1 of %2 shows %3")
                                                 .arg(i + 1).arg(recorder.frames.size())
                                                 .arg(shown.join(QStringLiteral(", ")))));
    }
    // The first frame is the whole prepared window, not a part of it. The
    // scroll bar's focus frame may come a frame later, with the activation.
    const QImage &first = recorder.frames.first().picture;
    const QRect bar(form.ui.rulerScrollBar->mapTo(&form, QPoint(0, 0)), form.ui.rulerScrollBar->size());
    QCOMPARE(startupframes::differingPixels(first, prepared, prepared.rect())
                 - startupframes::differingPixels(first, prepared, bar),
             0);

    // The hidden pads' tiles have their sizes from the start.
    using exercise::Tile;
    for (QAbstractButton *tile : {form.ui.pad12->tile(Tile::Morning), form.ui.pad12->tile(Tile::Hour),
                                  form.ui.pad12->tile(Tile::Delete), form.ui.pad24->tile(Tile::Delete)}) {
        const QFontMetrics fm(tile->font());
        QCOMPARE(tile->size(), QSize(fm.horizontalAdvance(tile->text()), 39));
    }
}

// A window the system does not activate on showing (or ever) is prepared
// all the same; its activation later clears the two marks and nothing else.
void StartupTest::withheldActivationStillShowsThePreparedWindow()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("the offscreen platform activates every window it shows");
    MainWindow form;
    FrameRecorder recorder(&form);
    form.setAttribute(Qt::WA_ShowWithoutActivating);
    form.placeOnScreen();
    form.show();
    QVERIFY(form.isSetUp());
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.frames.isEmpty(), 5000);
    QVERIFY(!form.isActiveWindow());
    QTest::qWait(100);
    const QImage prepared = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const FrameRecorder::Frame &frame : recorder.frames) {
        QVERIFY(frame.prepared);
        QVERIFY2(startupframes::placeholdersIn(frame.picture, prepared).isEmpty(),
                 qPrintable(startupframes::placeholdersIn(frame.picture, prepared).join(", ")));
    }
    QCOMPARE(startupframes::differingPixels(recorder.frames.last().picture, prepared, prepared.rect()), 0);

    // A marked answer on each pad, the ruler at 10:00.
    act(form, "scroll 600; mode 24; type 12 1; submit 12; mode 12; type 24 1; submit 24");
    QVERIFY(!form.ui.mark12->text().isEmpty());
    QVERIFY(!form.ui.mark24->text().isEmpty());
    const QString shown12 = form.ui.time12->text(), shown24 = form.ui.time24->text();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.ui.mark12->text().isEmpty());
    QVERIFY(form.ui.mark24->text().isEmpty());
    QVERIFY(padShownMarked(form.ui.pad24));
    QCOMPARE(form.ui.rulerScrollBar->value(), 600);
    QCOMPARE(form.ui.time12->text(), shown12);
    QCOMPARE(form.ui.time24->text(), shown24);
    QVERIFY(form.isSetUp());
}

// What the frames are searched for is found: a window not yet shown has no
// day on its ruler, and a pad over a text at the start is out of place.
void StartupTest::unpreparedFramesAreFound()
{
    auto form = showForm();
    const QImage prepared = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(startupframes::placeholdersIn(prepared, prepared), QStringList());

    MainWindow unshown;
    QCOMPARE(startupframes::placeholdersIn(unshown.grab().toImage(), prepared),
             QStringList{QStringLiteral("the ruler without its day")});
    act(*form, "mode 12");
    QCOMPARE(startupframes::placeholdersIn(form->grab().toImage(), prepared),
             QStringList{QStringLiteral("the 24-hour answer panel")});
    act(*form, "mode 24; ask 750 1 0"); // at another minute, with the ruler covered
    QCOMPARE(startupframes::placeholdersIn(form->grab().toImage(), prepared),
             QStringList({QStringLiteral("the 12-hour answer panel"), QStringLiteral("the arrow"),
                          QStringLiteral("a caption other than the time at time24"),
                          QStringLiteral("the ruler without its day")}));
}

// The copy of the picture made at build time shows exactly what fitting the
// picture at run time shows.
void StartupTest::prefittedPictureIsThePictureFitted()
{
    MainWindow form;
    const QSize fitted = form.ui.clockPicture->fittedSize();
    QCOMPARE(fitted, QSize(121, 144));
    const QImage prefitted = rawPicture(form.ui.clockPicture->prefitted(), fitted);
    QVERIFY(!prefitted.isNull());

    // The same picture decoded and scaled when painted, beside it.
    auto *decoded = new Picture(&form);
    decoded->setGeometry(form.ui.clockPicture->geometry());
    decoded->setPicture(form.ui.clockPicture->picture());
    QVERIFY(decoded->prefitted().isEmpty());
    QCOMPARE(decoded->fittedSize(), fitted);
    QCOMPARE(form.ui.clockPicture->grab().toImage(), decoded->grab().toImage());
}

// The program's start: the window icon, whose decoding the first frame does
// not need, is set right after that frame.
void StartupTest::iconWaitsForTheFirstFrame()
{
    Startup startup(options::Scale{});
    std::unique_ptr<MainWindow> form = startup.showWindow();
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::windowIcon().isNull(), 5000);
}

// The ruler's day, drawn on another thread while the window is built, is
// the one the window draws itself; drawn for another pixel ratio it is
// left aside and the window draws its own.
void StartupTest::dayDrawnAheadIsTheWindowsOwn_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("the window's ratio") << 1.0;
    QTest::newRow("another ratio") << 2.0;
}

void StartupTest::dayDrawnAheadIsTheWindowsOwn()
{
    QFETCH(qreal, ratio);
    MainWindow own;
    own.show();
    MainWindow ahead;
    ahead.setDrawnDay(std::async(std::launch::async, MainWindow::drawDay, ratio));
    ahead.show();
    const QImage day = ahead.ui.rulerPicture->canvas();
    QCOMPARE(day.size(), MainWindow::DayCanvas);
    QCOMPARE(day, own.ui.rulerPicture->canvas());
    QVERIFY(ratio != 1 || day == MainWindow::drawDay(1));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
