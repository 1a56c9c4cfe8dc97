#pragma once

// Windows starts a GUI program without a console. So that --help, --version,
// command-line errors and worksheets still answer in the command prompt they
// were typed in, the program attaches to that prompt's console, unless its
// output is already going somewhere (a file or a pipe). Elsewhere a
// program's output goes where it was started from.
#include <QtGlobal>

namespace console {

#if defined(Q_OS_WIN)
void attachToParent();
#else
inline void attachToParent() {}
#endif

} // namespace console
