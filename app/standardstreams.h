#pragma once

#include <QtGlobal>

namespace standardstreams {

#if defined(Q_OS_UNIX)
// A program started with standard input, output or error closed (`>&-`)
// hands their numbers to the next files it opens, and what it then writes
// to standard output or error lands in one of those: a warning in the PDF
// being written, a PDF in a font file. The null device takes each closed
// one's place. Returns whether standard output was open.
bool hold();
#else
// Windows gives a program's files no number of a standard stream.
inline bool hold() { return true; }
#endif

} // namespace standardstreams
