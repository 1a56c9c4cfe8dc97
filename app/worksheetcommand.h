#pragma once

#include "options.h"

// `timeruler --worksheet FILE`: writes the worksheet and its key as a PDF,
// without a window, and returns the program's exit status: 0 when written,
// 1 with a message on standard error when the file cannot be.
int writeWorksheet(const options::WorksheetRequest &request, int &argc, char **argv);
