// A bare frameless 1280 x 900 window with a plain white background: the
// floor that the page's first frame is measured against. Like the program,
// it calls the page's timerulerShown() once its first frame is on screen.
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

namespace {

void tellPageShown()
{
    emscripten::val function = emscripten::val::global("timerulerShown");
    if (function.typeOf().as<std::string>() == "function")
        function();
}

// Tells the page once the window has painted and painting has returned to
// the event loop, which is when the frame reaches the screen.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                tellPageShown();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(1280, 900);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    new FirstFrame(&window);
    window.show();
    window.activateWindow();
    return app.exec();
}
