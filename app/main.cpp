#include "fonts.h"
#include "layout.h"
#include "options.h"
#include "platform.h"
#include "scaling.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    const options::Scale scale = options::fromCommandLine(argc, argv);
    platform::select();
    fonts::Configuration fontConfiguration; // loads while the application starts
    QApplication app(argc, argv);
    fontConfiguration.install();
    scaling::applyFor(scale);
    QApplication::setApplicationName(QStringLiteral("timeruler"));
    QApplication::setApplicationDisplayName(layout::WindowCaption);
    QApplication::setDesktopFileName(QStringLiteral("org.orvelin.timeruler"));

    TForm1 form;
    Form1 = &form;
    form.placeOnScreen();
    form.show();
    form.activateWindow();
    // Decoding the icon waits until the first frame is on screen.
    afterFirstFrame(&form, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/timeruler/icons/icon-256.png"))); });
    const int status = app.exec();
    Form1 = nullptr;
    return status;
}
