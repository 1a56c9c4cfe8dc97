#pragma once

// Windows starts a GUI program without a console. So that --help, --version
// and command-line errors still answer in the command prompt they were typed
// in, the program attaches to that prompt's console, unless its output is
// already going somewhere (a file or a pipe).
namespace console {
void attachToParent();
} // namespace console
