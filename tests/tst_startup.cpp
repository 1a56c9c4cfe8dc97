// The window's frames from its showing on, recorded as they reach the
// screen, on the offscreen platform and on an X server: the first frame is
// the prepared window whenever the window is activated on showing, and the
// layout as built only where the activation is withheld.
#include "startup.h"
#include "startupframes.h"
#include "controls.h"
#include "dayruler.h"
#include "tform1.h"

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
        bool tilesMeasured; // the hidden pads' tiles had measured their texts
        bool rulerFromBuild; // the ruler showed the copy drawn at build time
    };

    explicit FrameRecorder(TForm1 *form) : m_form(form) { qApp->installEventFilter(this); }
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
        const bool fromBuild = m_form->imgTimeLine->hasCanvas()
                               && m_form->imgTimeLine->canvas().constBits() == dayruler::prebuilt().constBits();
        frames.append({picture.convertToFormat(QImage::Format_RGB32), m_form->Tag == 1,
                       !m_form->Opt12->fitPending(), fromBuild});
    }

    TForm1 *m_form;
    bool m_delivering = false;
    bool m_painted = false;
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameIsThePreparedWindow();
    void withheldActivationShowsTheLayoutUntilActivated();
    void prefittedPictureIsThePictureFitted();
    void workAfterTheFirstFrameWaitsForIt();
};

void StartupTest::firstFrameIsThePreparedWindow()
{
    TForm1 form;
    FrameRecorder recorder(&form);
    form.placeOnScreen();
    form.show();
    form.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(form.Tag, 1, 10000);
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
    // The first frame is the whole prepared window, not a part of it.
    QCOMPARE(startupframes::differingPixels(recorder.frames.first().picture, prepared, prepared.rect()), 0);

    // That frame drew no text it did not show: its ruler is the copy drawn at
    // build time, and the hidden pads' tiles had not measured their texts.
    // Both are the window's own right after it, the tiles at their sizes.
    QVERIFY(recorder.frames.first().rulerFromBuild);
    QVERIFY(!recorder.frames.first().tilesMeasured);
    QTRY_VERIFY(!form.Opt12->fitPending());
    QVERIFY(form.imgTimeLine->canvas().constBits() != dayruler::prebuilt().constBits());
    QCOMPARE(form.imgTimeLine->canvas(), dayruler::prebuilt());
    for (TLabel *tile : {form.Opt12, form.Label10, form.Label26, form.Label43}) {
        const QFontMetrics fm(tile->font());
        QCOMPARE(tile->size(), QSize(fm.horizontalAdvance(tile->caption()), 39));
    }
}

void StartupTest::withheldActivationShowsTheLayoutUntilActivated()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("the offscreen platform activates every window it shows");
    TForm1 form;
    FrameRecorder recorder(&form);
    form.setAttribute(Qt::WA_ShowWithoutActivating);
    auto *fallback = form.findChild<QTimer *>(QStringLiteral("firstFrameFallback"));
    QVERIFY(fallback);
    QVERIFY(!fallback->isActive()); // counts from the showing, not the making
    form.placeOnScreen();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(fallback->isActive());
    QVERIFY(fallback->interval() <= 300);
    QCoreApplication::processEvents();
    QVERIFY(recorder.frames.isEmpty());
    QCOMPARE(form.Tag, 0);

    fallback->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.frames.isEmpty(), 5000);
    QCOMPARE(form.Tag, 0);
    const QImage layoutFrame = recorder.frames.last().picture;

    form.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(form.Tag, 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.frames.last().prepared, 5000);
    QTest::qWait(100);
    const QImage prepared = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList before = startupframes::placeholdersIn(layoutFrame, prepared);
    for (const char *placeholder : {"the 12-hour answer panel", "the 24-hour answer panel", "the arrow",
                                    "a caption other than the time at txt12"})
        QVERIFY2(before.contains(QLatin1String(placeholder)), placeholder);
    QVERIFY2(startupframes::placeholdersIn(recorder.frames.last().picture, prepared).isEmpty(),
             qPrintable(startupframes::placeholdersIn(recorder.frames.last().picture, prepared).join(", ")));
    // Once a frame is out, the window draws its ruler itself.
    QVERIFY(!recorder.frames.last().rulerFromBuild);
}

// The copy of the picture made at build time shows exactly what fitting the
// picture at run time shows.
void StartupTest::prefittedPictureIsThePictureFitted()
{
    TForm1 form;
    const QSize fitted = form.Image1->fittedSize();
    QCOMPARE(fitted, QSize(121, 144));
    const QImage prefitted = rawPicture(QStringLiteral(":/timeruler/picture-121x144.argb32"), fitted);
    QVERIFY(!prefitted.isNull());

    // The same picture decoded and scaled when painted, beside it.
    auto *decoded = new TImage(&form);
    decoded->setGeometry(form.Image1->geometry());
    decoded->setFittedPicture(QStringLiteral(":/timeruler/picture.png"));
    QCOMPARE(decoded->fittedSize(), fitted);
    QCOMPARE(form.Image1->grab().toImage(), decoded->grab().toImage());
}

void StartupTest::workAfterTheFirstFrameWaitsForIt()
{
    TForm1 form;
    FrameRecorder recorder(&form);
    qsizetype framesWhenRun = -1;
    int runs = 0;
    afterFirstFrame(&form, [&] {
        framesWhenRun = recorder.frames.size();
        ++runs;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0); // not before the window is shown
    form.show();
    form.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 10000);
    QCOMPARE(framesWhenRun, 1);
    form.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1); // once only
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
