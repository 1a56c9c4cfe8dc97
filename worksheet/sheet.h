#pragma once

#include "worksheet.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

namespace worksheet {

inline const QString DefaultTitle = QStringLiteral("學習單：12小時制與24小時制");

// A sheet as it is printed: its title, its questions, and whether the
// answer key follows on a page of its own.
struct Sheet
{
    QString title = DefaultTitle;
    std::vector<Question> questions;
    bool key = true;
};

// Draws the sheet page after page on `device` (a PDF writer or a printer,
// its page size and margins set), each page with the pupil's lines, then the
// key. Returns false if nothing could be drawn on it.
bool paint(const Sheet &sheet, QPagedPaintDevice *device);

// The sheet as an A4 PDF with its fonts embedded; empty if it could not be drawn.
QByteArray pdf(const Sheet &sheet);

// Writes the sheet's PDF to `path` (see writeTo: a file whole or not at all,
// a device or pipe in place). On failure `error` says why.
bool writePdf(const Sheet &sheet, const QString &path, QString *error);

} // namespace worksheet
