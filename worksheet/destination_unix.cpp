// POSIX: the kind of file behind a name, and SIGPIPE, which ends a process
// that writes to a pipe nobody reads any more unless it is ignored.
#include "destination_system.h"

#include <QFile>
#include <csignal>
#include <sys/stat.h>

namespace worksheet::system {

bool isStream(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
}

void binaryStandardOutput() {}

bool withoutPipeSignal(const std::function<bool()> &write)
{
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous);
    const bool written = write();
    ::sigaction(SIGPIPE, &previous, nullptr);
    return written;
}

} // namespace worksheet::system
