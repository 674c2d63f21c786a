#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of orvik: --help, --version and an optional database file to open at
// start-up.
namespace CommandLine {

inline constexpr int BadArguments = 2;

struct Options {
    QString DatabaseFile; // absolute; empty for the default database
};

// Answers --help and --version, which need no window, before a display is looked for: the exit
// code once the answer is printed, or nothing when the program is to start. Anything else wrong
// on the command line is left to Parse, once Qt has taken its own options (-platform, ...).
std::optional<int> AnswerWithoutWindow(int argc, char* argv[]);

// The options of Arguments, the program name first; nothing after the error and the usage are
// printed to standard error.
std::optional<Options> Parse(const QStringList& Arguments);

} // namespace CommandLine
