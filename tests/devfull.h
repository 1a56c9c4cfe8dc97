#pragma once

// /dev/full, a device that refuses every write, stands in for a full disk.
// A program that wrongly moved a file over it would leave the machine
// without it: the tests that use it put it back.
#include <QFile>
#include <sys/stat.h>
#include <sys/sysmacros.h>

inline bool isCharacterDevice(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

inline void restoreDevFull()
{
    if (isCharacterDevice(QStringLiteral("/dev/full")))
        return;
    QFile::remove(QStringLiteral("/dev/full"));
    ::mknod("/dev/full", S_IFCHR | 0666, makedev(1, 7));
    ::chmod("/dev/full", 0666); // mknod's mode goes through the umask
}
