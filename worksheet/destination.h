#pragma once

#include <QByteArray>
#include <QString>

namespace worksheet {

// A command line's name for standard output.
inline const QString StandardOutputName = QStringLiteral("-");

// Writes `bytes` to the file at `path`. A regular file, or a name that does
// not exist yet, is written whole or not at all: aside, then moved into
// place. A device, a named pipe or a socket that exists there is written in
// place, as a shell's `>` would, and never replaced. On failure `error` says
// why.
bool writeTo(const QString &path, const QByteArray &bytes, QString *error);

// Writes `bytes` to standard output as they are (no line-end translation).
// On failure, a reader that went away among them, `error` says why.
bool writeToStandardOutput(const QByteArray &bytes, QString *error);

} // namespace worksheet
