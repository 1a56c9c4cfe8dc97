#pragma once

// What a file's destination needs of the operating system.
#include <QString>
#include <functional>

namespace worksheet::system {

// Whether `path` names something that exists and is written as a stream: a
// device, a named pipe or a socket, not a regular file or a folder.
bool isStream(const QString &path);

// Puts standard output in binary mode, where the C library translates line ends.
void binaryStandardOutput();

// Runs `write`, during which a write to a pipe whose reader has gone fails
// with an error instead of ending the program by a signal.
bool withoutPipeSignal(const std::function<bool()> &write);

} // namespace worksheet::system
