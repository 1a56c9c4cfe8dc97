#include "destination.h"

#include "streams.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace worksheet {

namespace {

bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *error)
{
    const bool written = streams::withoutPipeSignal([&] {
        // A pipe takes part of a write and fails only on the next one, which
        // is the one that says why.
        for (qint64 done = 0; done < bytes.size();) {
            const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                return false;
            done += n;
        }
        return file.flush();
    });
    if (!written)
        *error = file.errorString();
    return written;
}

} // namespace

bool writeTo(const QString &path, const QByteArray &bytes, QString *error)
{
    if (streams::isStream(path)) {
        // Moving a file over a device or a pipe would replace it: a print
        // command reading the pipe would get nothing, and the pipe would be
        // gone. If it went away meanwhile, no regular file takes its name.
        const int fd = streams::openStream(path, error);
        QFile file;
        if (fd < 0)
            return false;
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            *error = file.errorString();
            return false;
        }
        return writeAll(file, bytes, error);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool writeToStandardOutput(const QByteArray &bytes, QString *error)
{
    std::fflush(stdout);
    streams::binaryStandardOutput();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        *error = out.errorString();
        return false;
    }
    return writeAll(out, bytes, error);
}

} // namespace worksheet
