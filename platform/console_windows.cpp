// Windows: a GUI program's console (console.h).
#include "console.h"

#include <cstdio>
#include <windows.h>

namespace console {

namespace {
bool goesSomewhere(DWORD handle)
{
    const HANDLE h = GetStdHandle(handle);
    // A process without a standard stream gets a null handle, and a failed lookup gives
    // INVALID_HANDLE_VALUE.
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}
} // namespace

void attachToParent()
{
    if (goesSomewhere(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Attaching leaves the C streams as they were, so each is reopened on the console.
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

} // namespace console
