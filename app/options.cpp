/*
 * Reads the program's command line into a checked CommandLine. parse() does the checking without
 * printing or exiting: it describes the options to a Qt parser, hands the worksheet's choices to
 * readWorksheet, and reports the first problem as text in the result's error. fromCommandLine
 * wraps it for main: it returns only when there is something to run, and otherwise prints and ends
 * the process. The same option descriptions serve both parsing and the help text.
 */
#include "options.h"
#include "console.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstdlib>

namespace options {

namespace {

// These names are shared by the descriptions, the lookups and the error texts, so an option is
// renamed in one place, apart from spellings inside the messages.
const QString ScaleOption = QStringLiteral("scale");
const QString WorksheetOption = QStringLiteral("worksheet");
const QString QuestionsOption = QStringLiteral("questions");
const QString KindOption = QStringLiteral("kind");
const QString LanguageOption = QStringLiteral("language");
const QString MinutesOption = QStringLiteral("minutes");
const QString EdgesOption = QStringLiteral("edges");
const QString SeedOption = QStringLiteral("seed");

// The parser with the program's options; help and version are its own.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Teaches how 12-hour time maps to 24-hour time.\n\n"
                       "Keys: F2 says the 12-hour time aloud, F4 the 24-hour time;\n"
                       "F3 turns listening questions on and off."));
    // Qt's own help option would also offer --help-all with Qt's options,
    // which this command line does not take (they come through the
    // environment, as QT_QPA_PLATFORM and QT_SCALE_FACTOR).
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    // Adds --version for recognition only: parse() is used rather than process(), so Qt neither
    // prints nor exits by itself, and fromCommandLine acts on the flag.
    parser.addVersionOption();
    parser.addOption({ScaleOption,
                      QStringLiteral("Draws the window F times its size (0.5 to 4), or as large as the "
                                     "screen allows with \"fit\". Without it the window keeps its size "
                                     "unless the screen is too small for it."),
                      QStringLiteral("F|fit")});
    parser.addOption({WorksheetOption,
                      QStringLiteral("Writes a worksheet with its answer key as a PDF to FILE and exits, "
                                     "without a window. FILE - is standard output."),
                      QStringLiteral("FILE")});
    parser.addOption({QuestionsOption, QStringLiteral("The worksheet's number of questions: 10, 20 (the "
                                                      "default) or 30."),
                      QStringLiteral("N")});
    parser.addOption({KindOption, QStringLiteral("What its questions ask: 12to24, 24to12 or mixed (the default)."),
                      QStringLiteral("KIND")});
    parser.addOption({LanguageOption, QStringLiteral("The language of its 12-hour texts: zh (the default), en "
                                                     "or both."),
                      QStringLiteral("LANG")});
    parser.addOption({MinutesOption, QStringLiteral("The minutes its times fall on: hour, 5 (the default) or any."),
                      QStringLiteral("M")});
    parser.addOption({EdgesOption, QStringLiteral("Puts midnight, noon and 12:xx a.m. and p.m. among its "
                                                  "questions.")});
    parser.addOption({SeedOption, QStringLiteral("Draws its questions from seed N: the same seed and choices "
                                                 "give the same worksheet."),
                      QStringLiteral("N")});
}

// The worksheet's choices; an error names the first value not understood.
QString readWorksheet(const QCommandLineParser &parser, WorksheetRequest *request)
{
    // The three-argument arg() fills all places in one pass, so a %1 typed by the user stays as
    // typed. With --questions 15 the text reads: Invalid value for --questions: '15' (give 10, 20
    // or 30).
    const auto invalid = [&](const QString &option, const QString &expected) {
        return QStringLiteral("Invalid value for --%1: '%2' (give %3).").arg(option, parser.value(option), expected);
    };
    request->path = parser.value(WorksheetOption);
    // Reached when the option is given with an empty value, as in --worksheet= with nothing after
    // it.
    if (request->path.isEmpty())
        return QStringLiteral("--worksheet needs a file name (or - for standard output).");
    // A reference into the request: a choice whose option is absent keeps the value the request
    // was made with.
    worksheet::Options &o = request->options;
    if (parser.isSet(QuestionsOption)) {
        // toInt gives 0 for text that is no number, so such text goes through the same list check
        // as a wrong count.
        const int n = parser.value(QuestionsOption).toInt();
        if (std::find(std::begin(worksheet::QuestionCounts), std::end(worksheet::QuestionCounts), n)
            == std::end(worksheet::QuestionCounts))
            return invalid(QuestionsOption, QStringLiteral("10, 20 or 30"));
        o.questions = n;
    }
    if (parser.isSet(KindOption)) {
        const auto kind = worksheet::kindNamed(parser.value(KindOption).toStdString());
        if (!kind)
            return invalid(KindOption, QStringLiteral("12to24, 24to12 or mixed"));
        o.kind = *kind;
    }
    if (parser.isSet(LanguageOption)) {
        const auto languages = worksheet::languagesNamed(parser.value(LanguageOption).toStdString());
        if (!languages)
            return invalid(LanguageOption, QStringLiteral("zh, en or both"));
        o.languages = *languages;
    }
    if (parser.isSet(MinutesOption)) {
        const auto minutes = worksheet::minutesNamed(parser.value(MinutesOption).toStdString());
        if (!minutes)
            return invalid(MinutesOption, QStringLiteral("hour, 5 or any"));
        o.minutes = *minutes;
    }
    o.edges = parser.isSet(EdgesOption);
    if (parser.isSet(SeedOption)) {
        // The flag is needed because toUInt also returns 0 on failure, and 0 is a valid seed.
        // Negative and too large numbers fail here as well.
        bool ok = false;
        const uint seed = parser.value(SeedOption).toUInt(&ok);
        if (!ok)
            return invalid(SeedOption, QStringLiteral("a whole number from 0 to 4294967295"));
        request->seed = seed;
    }
    // Has to come last, since the number of different questions depends on the choices taken
    // together. It also runs when --questions is absent, so the default count can be refused too.
    if (worksheet::distinctQuestions(o) < o.questions)
        return QStringLiteral("These choices allow only %1 different questions, fewer than %2.")
            .arg(worksheet::distinctQuestions(o))
            .arg(o.questions);
    return {};
}

// Text leaves in the local 8-bit encoding, the same one the arguments are read in.
void print(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace

// Expects the program's name as the first argument, which Qt's parser skips. A caller must look at
// error before the other fields: some of them may already be filled when a later check fails.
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
    // Finds -h too, as both names belong to one option.
    result.help = parser.isSet(QStringLiteral("help"));
    result.version = parser.isSet(QStringLiteral("version"));
    if (parser.isSet(WorksheetOption)) {
        // Filled apart from the result and copied only once every choice has passed, so a
        // worksheet in the result is a checked one.
        WorksheetRequest request;
        result.error = readWorksheet(parser, &request);
        if (!result.error.isEmpty())
            return result;
        result.worksheet = request;
    } else {
        // Without --worksheet these choices would have no effect, so they are refused: --seed 7
        // alone gives the error that --seed is a choice of --worksheet.
        for (const QString &option : {QuestionsOption, KindOption, LanguageOption, MinutesOption, EdgesOption, SeedOption}) {
            if (parser.isSet(option)) {
                result.error = QStringLiteral("--%1 is a choice of --worksheet.").arg(option);
                return result;
            }
        }
    }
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

// A fresh parser is enough, as the text comes from the descriptions and not from parsed arguments.
QString helpText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

// Runs before any application object exists, so it may use only what Qt offers without one: the
// static name and version setters, and arguments converted by hand from argv.
CommandLine fromCommandLine(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("timeruler"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIMERULER_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parse(arguments);
    if (line.error.isEmpty() && !line.help && !line.version)
        return line;

    // Help, version and errors need no display: a console application is
    // enough to name the program in the usage.
    console::attachToParent();
    // Never coexists with main's QApplication, because each path from here ends in exit.
    QCoreApplication console(argc, argv);
    // An error outranks help and version: the usage then goes to standard error with exit code 2,
    // while the other two go to standard output with code 0. Help wins when both are asked for.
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
