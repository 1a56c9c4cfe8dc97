#include "startup.h"

#include "background.h"
#include "fonts.h"
#include "layout.h"
#include "page.h"
#include "viewport.h"
#include "platform.h"
#include "scaling.h"
#include "mainwindow.h"
#include "speaker.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace {

// Runs `work` once the window's first frame is on screen.
void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    class Watch : public QObject
    {
    public:
        Watch(QWidget *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
        {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // The frame reaches the screen when painting returns to the loop.
                QTimer::singleShot(0, this, [this] {
                    m_work();
                    deleteLater();
                });
            }
            return false;
        }

    private:
        std::function<void()> m_work;
    };
    new Watch(window, std::move(work));
}

} // namespace

Startup::Startup(const options::Scale &scale)
    : m_scale(scale)
{
    platform::select();
    // The time texts are up to 133 pixels high, at scales up to 4, and the
    // ruler repaints them on every step.
    fonts::cacheGlyphsUpTo(540);
}

std::unique_ptr<MainWindow> Startup::showWindow()
{
    fonts::installSubstitutes();
    m_factor = scaling::applyFor(m_scale);
    QApplication::setApplicationName(QStringLiteral("timeruler"));
    QApplication::setApplicationDisplayName(layout::WindowCaption);
    QApplication::setDesktopFileName(QStringLiteral("org.orvelin.timeruler"));

    // The ruler's day is drawn on a thread of its own while the window is built.
    const QScreen *screen = QGuiApplication::primaryScreen();
    std::future<QImage> day = background::start(MainWindow::drawDay, screen ? screen->devicePixelRatio() : 1.0);
    auto form = std::make_unique<MainWindow>();
    form->setDrawnDay(std::move(day));
    Speaker *speaker = speech::makeSpeaker(form.get());
    form->setSpeaker(speaker);
    form->placeOnScreen();
    viewport::onResize(form.get(), [window = form.get(), scale = m_scale] { scaling::refit(window, scale); });
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, page::windowClosed);
    form->show();
    form->activateWindow();
    // Decoding the icon, and starting the speech engine, wait until the
    // first frame is on screen.
    afterFirstFrame(form.get(), [speaker] {
        page::windowShown();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/timeruler/icons/icon-256.png")));
        speaker->start();
    });
    return form;
}
