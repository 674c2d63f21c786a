/*
 * Declares the same options on a parser in two passes. The first, before any window, answers
 * --help and --version through a short-lived QCoreApplication. The second parses the arguments Qt
 * leaves and returns the database file, or, after printing the error and the usage, nothing.
 */
#include "app/shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace CommandLine {
namespace {

const QString FileArgument = QStringLiteral("file");

void Declare(QCommandLineParser& Parser) {
    Parser.setApplicationDescription(
        QStringLiteral("Pure-tone audiometry training simulator. Without FILE the default patient "
                       "database is used; FILE is opened as File, Open would open it."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addPositionalArgument(FileArgument, QStringLiteral("patient database file to open"),
                                 QStringLiteral("[FILE]"));
}

// Converted to the local 8-bit encoding so the console shows the text as the system expects it.
void Print(std::FILE* Stream, const QString& Text) {
    std::fputs(Text.toLocal8Bit().constData(), Stream);
}

} // namespace

std::optional<int> AnswerWithoutWindow(int argc, char* argv[]) {
    // The parser takes the program's name and version from an application object.
    QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    Declare(parser);
    // Errors are ignored here and left to Parse.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QCoreApplication::applicationName() + ' ' +
                          QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    return std::nullopt;
}

std::optional<Options> Parse(const QStringList& Arguments) {
    QCommandLineParser parser;
    Declare(parser);
    QString error;
    if (!parser.parse(Arguments)) {
        error = parser.errorText();
    } else if (parser.positionalArguments().size() > 1) {
        error = QStringLiteral("only one database file can be opened");
    }
    if (!error.isEmpty()) {
        Print(stderr,
              QStringLiteral("orvik: ") + error + QStringLiteral("\n\n") + parser.helpText());
        return std::nullopt;
    }
    Options options;
    if (!parser.positionalArguments().isEmpty()) {
        // A relative path is made absolute against the directory current at start-up.
        options.DatabaseFile = QFileInfo(parser.positionalArguments().front()).absoluteFilePath();
    }
    return options;
}

} // namespace CommandLine
