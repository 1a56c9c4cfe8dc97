#include "options.h"
#ifdef Q_OS_WIN
#include "console.h"
#endif

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace options {

namespace {

const QString ScaleOption = QStringLiteral("scale");

// The parser with the program's options; help and version are its own.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Teaches how 12-hour time maps to 24-hour time.\n\n"
                       "Keys: F2 says the 12-hour time aloud, F4 the 24-hour time."));
    // Qt's own help option would also offer --help-all with Qt's options,
    // which this command line does not take (they come through the
    // environment, as QT_QPA_PLATFORM and QT_SCALE_FACTOR).
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addVersionOption();
    parser.addOption({ScaleOption,
                      QStringLiteral("Draws the window F times its size (0.5 to 4), or as large as the "
                                     "screen allows with \"fit\". Without it the window keeps its size "
                                     "unless the screen is too small for it."),
                      QStringLiteral("F|fit")});
}

void print(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

CommandLine parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return result;
    }
    result.help = parser.isSet(QStringLiteral("help"));
    result.version = parser.isSet(QStringLiteral("version"));
    if (!parser.isSet(ScaleOption))
        return result;

    const QString value = parser.value(ScaleOption);
    if (value == QLatin1String("fit")) {
        result.scale = {Scale::Mode::Fit, 1};
        return result;
    }
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (!ok || !(factor >= MinScale && factor <= MaxScale)) {
        result.error = QStringLiteral("Invalid value for --scale: '%1' (give a number from 0.5 to 4, or fit).").arg(value);
        return result;
    }
    result.scale = {Scale::Mode::Fixed, factor};
    return result;
}

QString helpText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

Scale fromCommandLine(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("timeruler"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIMERULER_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parse(arguments);
    if (line.error.isEmpty() && !line.help && !line.version)
        return line.scale;

    // Help, version and errors need no display: a console application is
    // enough to name the program in the usage.
#ifdef Q_OS_WIN
    console::attachToParent();
#endif
    QCoreApplication console(argc, argv);
    if (!line.error.isEmpty()) {
        print(stderr, QStringLiteral("timeruler: %1\n\n").arg(line.error) + helpText());
        std::exit(2);
    }
    if (line.help)
        print(stdout, helpText());
    else
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
    std::exit(0);
}

} // namespace options
