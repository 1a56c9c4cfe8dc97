/*
 * Turns the command line into either a worksheet written without a window or the main window and
 * its event loop.
 */
#include "options.h"
#include "startup.h"
#include "mainwindow.h"
#include "utf8locale.h"
#include "worksheetcommand.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the command line, which is read with Qt's help.
    utf8locale::chooseForQt();
    // Help, version and errors end the process inside this call.
    const options::CommandLine line = options::fromCommandLine(argc, argv);
    if (line.worksheet)
        return writeWorksheet(*line.worksheet, argc, argv);
    Startup startup(line.scale);
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> form = startup.showWindow();
    return app.exec();
}
