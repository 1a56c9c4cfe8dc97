#include "worksheetcommand.h"
#ifdef Q_OS_WIN
#include "console.h"
#endif

#include "fonts.h"
#include "sheet.h"

#include <QGuiApplication>
#include <cstdio>
#include <random>

int writeWorksheet(const options::WorksheetRequest &request, int &argc, char **argv)
{
#ifdef Q_OS_WIN
    console::attachToParent();
#else
    // No window: a machine without a display writes it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    fonts::installSubstitutes();
    const std::uint32_t seed = request.seed.value_or(std::random_device{}());
    worksheet::Sheet sheet;
    sheet.questions = worksheet::draw(request.options, seed);
    QString error;
    if (!worksheet::writePdf(sheet, request.path, &error)) {
        std::fprintf(stderr, "timeruler: cannot write %s: %s\n", qPrintable(request.path), qPrintable(error));
        return 1;
    }
    return 0;
}
