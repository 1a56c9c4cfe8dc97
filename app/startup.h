#pragma once

#include "options.h"
#include "systemfonts.h"

#include <memory>

class MainWindow;

// The program's start, shared by its entry, the benchmark and the tests:
//
//     Startup startup(scale);      // before the application
//     QApplication app(argc, argv);
//     auto form = startup.showWindow();
class Startup
{
public:
    // What must precede the QApplication: the window-system platform, Qt's
    // settings read from the environment, and the system fonts loading on a
    // thread of their own meanwhile.
    explicit Startup(const options::Scale &scale);

    // With the application made: the window's scaling, the application's
    // names, and the window prepared, placed, shown and activated.
    std::unique_ptr<MainWindow> showWindow();

    // The high-DPI factor showWindow() set for the screen.
    double factor() const { return m_factor; }

private:
    options::Scale m_scale;
    double m_factor = 1;
    fonts::SystemFontsPreload m_fonts;
};
