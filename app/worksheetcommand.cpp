/*
 * Runs the worksheet command from request to exit status. It readies the streams and a Qt
 * application without a window, draws the questions from one seed, renders the PDF in memory and
 * then writes it to a file or standard output. Every failure to write ends in one message and
 * status 1.
 */
#include "worksheetcommand.h"
#include "console.h"

#include "destination.h"
#include "fonts.h"
#include "sheet.h"
#include "streams.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <random>

int writeWorksheet(const options::WorksheetRequest &request, int &argc, char **argv)
{
    // Before anything opens a file.
    const bool outputOpen = streams::holdStandardStreams();
    console::attachToParent();
#ifndef Q_OS_WIN
    // No window: a machine without a display writes it too (Windows always
    // has one, and the program ships only its windows platform).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Reads QT_QPA_PLATFORM as it is constructed, so the variable has to be set above.
    QGuiApplication app(argc, argv);
    fonts::installSubstitutes();
    // A seed in the request wins; the random device is read either way.
    const std::uint32_t seed = request.seed.value_or(std::random_device{}());
    worksheet::Sheet sheet;
    sheet.questions = worksheet::draw(request.options, seed);

    const bool toOutput = request.path == worksheet::StandardOutputName;
    const QString where = toOutput ? QStringLiteral("to standard output") : QDir::toNativeSeparators(request.path);
    QString error;
    // Rendered before the destination is touched: a sheet that fails to draw leaves an existing
    // file as it was.
    const QByteArray pdf = worksheet::pdf(sheet);
    bool written = false;
    if (pdf.isEmpty())
        error = QStringLiteral("the sheet could not be drawn");
    else if (toOutput && !outputOpen)
        error = QStringLiteral("it is closed");
    else if (toOutput)
        written = worksheet::writeToStandardOutput(pdf, &error);
    else
        written = worksheet::writeTo(request.path, pdf, &error);
    if (!written) {
        std::fprintf(stderr, "timeruler: cannot write %s: %s\n", qPrintable(where), qPrintable(error));
        return 1;
    }
    return 0;
}
