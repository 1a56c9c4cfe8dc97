#pragma once

// Files written as streams (standard output, devices, named pipes), where
// POSIX and Windows differ.
#include <QString>
#include <QtGlobal>
#include <functional>

namespace streams {

// Whether `path` names something that exists and is written as a stream: a
// device, a named pipe or a socket, not a regular file or a folder.
bool isStream(const QString &path);

// Opens such a stream for writing in binary, by the name as given (Qt's own
// files take a name as a path in a folder, where Windows' device names are
// no devices), and never makes a file. Returns a C library file descriptor,
// or -1 with `error` saying why.
int openStream(const QString &path, QString *error);

#if defined(Q_OS_UNIX)
// A program started with standard input, output or error closed (`>&-`)
// hands their numbers to the next files it opens, and what it then writes
// to standard output or error lands in one of those: a warning in the PDF
// being written, a PDF in a font file. The null device takes each closed
// one's place. Call before anything opens a file. Returns whether standard
// output was open.
bool holdStandardStreams();

// Runs `write`, during which a write to a pipe whose reader has gone fails
// with EPIPE instead of ending the program by SIGPIPE.
bool withoutPipeSignal(const std::function<bool()> &write);

inline void binaryStandardOutput() {}
#elif defined(Q_OS_WIN)
// Windows gives a program's own files no number of a standard stream.
inline bool holdStandardStreams() { return true; }

// Windows has no such signal: the write itself fails.
inline bool withoutPipeSignal(const std::function<bool()> &write) { return write(); }

// Puts standard output in binary mode: the C library's text mode would write
// every line feed as two bytes.
void binaryStandardOutput();
#endif

} // namespace streams
