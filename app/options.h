#pragma once

// The program's command line: the window's scale, help and version, and a
// worksheet written without a window.
#include "worksheet.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace options {

// How large the window is drawn, as a factor on its layout pixels.
struct Scale
{
    enum class Mode {
        Auto,  // 1, or smaller where the screen's available area is smaller than the window
        Fit,   // the largest factor at which the window fits the available area
        Fixed, // the factor given
    };
    Mode mode = Mode::Auto;
    double factor = 1;

    friend bool operator==(const Scale &, const Scale &) = default;
};

inline constexpr double MinScale = 0.5;
inline constexpr double MaxScale = 4;

// A worksheet to write as a PDF, and the choices it is drawn with.
struct WorksheetRequest
{
    QString path;
    worksheet::Options options;
    std::optional<std::uint32_t> seed; // without one, a new sheet each time
};

struct CommandLine
{
    Scale scale;
    std::optional<WorksheetRequest> worksheet;
    bool help = false;
    bool version = false;
    QString error; // one line for the user; empty when the command line is sound
};

// Reads the arguments (the program's name first). No output, no exit.
CommandLine parse(const QStringList &arguments);

// The help text, listing the options.
QString helpText();

// Reads the program's own command line before the application starts. Prints
// the help or the version and exits with 0 when asked for them; prints the
// error and the usage to standard error and exits with 2 on a bad command
// line. Otherwise returns what it asks for.
CommandLine fromCommandLine(int argc, char *argv[]);

} // namespace options
