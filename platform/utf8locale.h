#pragma once

#include <QtGlobal>

namespace utf8locale {

#if defined(Q_OS_UNIX)
// Gives the process a UTF-8 character type where its environment names
// another one (a bare system's or a container's "C"), before the application
// starts. From Qt 6.5 on, Qt makes the same switch itself but prints a
// four-line warning on every start; Qt 6.4 keeps the other character type.
// The choice goes into the environment, which Qt reads the locale from.
void chooseForQt();
#else
inline void chooseForQt() {}
#endif

} // namespace utf8locale
