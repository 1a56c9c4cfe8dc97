// Windows: devices (NUL, COM1, a printer's port) and named pipes are told
// from files by their handle's type, and the C library's standard output
// starts in text mode.
#include "streams.h"

#include <QDir>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace streams {

bool isStream(const QString &path)
{
    // No access asked for: the handle only tells what the name is.
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

int openStream(const QString &path, QString *error)
{
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                 GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        *error = qt_error_string(int(GetLastError()));
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        *error = qt_error_string(errno);
        CloseHandle(h);
    }
    return fd;
}

void binaryStandardOutput()
{
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace streams
