#include "options.h"
#include "startup.h"
#include "mainwindow.h"
#include "utf8locale.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the command line, which is read with Qt's help.
    utf8locale::chooseForQt();
    Startup startup(options::fromCommandLine(argc, argv));
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> form = startup.showWindow();
    return app.exec();
}
