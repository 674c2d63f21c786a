/*
 * Parses the orvik-db command line with CLI11 and runs the one command it names. DeclareCommands
 * registers each subcommand and its options, all writing into a single Options value, and returns
 * entries pairing each subcommand with a closure that reads those options only when called.
 * RunOrvikDb parses first and answers help, version or argument errors before any command runs. It
 * then installs a MessageStream for the core's message boxes, finds the subcommand that parsing
 * marked and calls its closure. An exception a command lets escape becomes one line on Err and the
 * failure exit code.
 */
#include "OrvikDb.h"

#include "Commands.h"
#include "ExitCodes.h"
#include "MessageStream.h"
#include "classroom/ExamSetJson.h"
#include "database/DatabaseFormat.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <ostream>

namespace {

// A patient's number as the user gives it: the text is told back when it is none.
const CLI::Validator PatientNumber(
    [](std::string& Text) {
        // from_chars reads a decimal int without skipping blanks or accepting a plus sign, so " 7"
        // or "+7" is refused as no number at all.
        int number = 0;
        const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), number);
        // The whole text must be the number: "12a" stops at 'a', so end falls short and it is
        // refused; "0" and anything above IndexCapacity fail the range instead.
        if (error != std::errc() || end != Text.data() + Text.size() || number < 1 ||
            number > DatabaseFormat::IndexCapacity) {
            return "\"" + Text + "\" is not a patient number; patients are numbered 1 to " +
                   std::to_string(DatabaseFormat::IndexCapacity);
        }
        // An empty string tells CLI11 that the value is accepted.
        return std::string();
    },
    "1 to 128", "patient number");

// Printed under the program's help, as app.footer sets it below.
constexpr const char* ExitCodeText = R"(Exit codes:
  0  done; for verify: the file is sound
  1  a file could not be read or written, or is damaged (the messages say why)
  2  the command line is wrong
  3  input refused: JSON that is not a patient list or fails the editor's range check,
     a case that cannot be read or built, a file without room, a wrong or missing password,
     a patient that is not there, an output file that exists)";

// The case table's columns, as CaseCsv.h describes them.
constexpr const char* CaseTableText = R"(Inputs:
  A .json file holds a case or an array of cases; - reads them from standard input.
  A .csv file is a case table, one case per row, after a first row naming the columns
  (in any order; a cell may hold commas and line breaks where it is quoted):
    name,profile,difficulty,seed,history,teaches      as in a case file
    left_air_250,...,left_air_8000                    dB HL, or NR for no response
    left_bone_250,...,left_bone_8000                  an empty cell: bone as air
    left_non_organic                                  dB feigned; an empty cell: none
    right_air_250,...,right_non_organic               the same for the right ear
  The frequencies are 250, 500, 1000, 2000, 3000, 4000, 6000 and 8000 Hz; the bone and
  non-organic columns may be left out.)";

// Every value any subcommand can parse lands in this one struct; only the chosen subcommand's
// fields get set and the rest keep these defaults. File is shared by every command but grade, and
// Create by import and build.
struct Options {
    std::string File;
    int Number = 0;
    std::optional<std::string> Password;
    bool Json = false;
    bool Csv = false;
    std::optional<std::string> Output;
    std::string JsonFile;
    std::vector<std::string> Inputs;
    bool Create = false;
    std::string NewFile;
    GradeOptions Grade;
    ExamOptions Exam;
};

using Command = std::function<int(const ToolContext&)>;

// Arguments identifies the subcommand so that the parsed one can be found after parsing; Run is
// called with the context only then.
struct CommandEntry {
    const CLI::App* Arguments;
    Command Run;
};

// Each database command takes the file as its required first positional, so a missing FILE is a
// parse error rather than an empty path reaching a command.
CLI::App* AddCommand(CLI::App& App, const std::string& Name, const std::string& Description,
                     Options& Chosen) {
    CLI::App* command = App.add_subcommand(Name, Description);
    command->add_option("FILE", Chosen.File, "patient database file")->required();
    return command;
}

// Declares the commands with their arguments, which parsing puts into Chosen.
std::vector<CommandEntry> DeclareCommands(CLI::App& App, Options& Chosen) {
    std::vector<CommandEntry> commands;
    CLI::App* list = AddCommand(
        App, "list",
        "List the patients: number, name, deleted, protected, difficulty, first line of comments",
        Chosen);
    // The closures capture Chosen by reference and read it only when run, after parsing has filled
    // it, so Chosen must outlive the returned entries.
    commands.push_back({list, [&](const ToolContext& c) { return ListPatients(c, Chosen.File); }});

    CLI::App* show = AddCommand(
        App, "show", "Show every field of patient N as the patient editor shows it", Chosen);
    // The validator keeps N within 1 to IndexCapacity before the closure casts it to int16_t.
    show->add_option("N", Chosen.Number, "patient number")->required()->check(PatientNumber);
    show->add_option("--password", Chosen.Password, "password of a protected patient");
    commands.push_back({show, [&](const ToolContext& c) {
                            return ShowPatient(c, Chosen.File,
                                               static_cast<std::int16_t>(Chosen.Number),
                                               Chosen.Password);
                        }});

    CLI::App* exportCommand =
        AddCommand(App, "export", "Write the live patients as JSON or CSV", Chosen);
    // A group with require_option(1): giving neither or both of --json and --csv is a parse error,
    // so the closure can take Csv false to mean JSON.
    CLI::Option_group* format = exportCommand->add_option_group("format");
    format->add_flag("--json", Chosen.Json, "JSON, with the parameter names as keys");
    format->add_flag("--csv", Chosen.Csv, "CSV, one row per patient");
    format->require_option(1);
    exportCommand->add_option("-o,--output", Chosen.Output,
                              "output file (default: standard output)");
    commands.push_back({exportCommand, [&](const ToolContext& c) {
                            return ExportPatients(
                                c, Chosen.File, Chosen.Csv ? ExportFormat::Csv : ExportFormat::Json,
                                Chosen.Output);
                        }});

    CLI::App* import = AddCommand(
        App, "import",
        "Append the patients of a JSON file, as the editor's Save as new patient does", Chosen);
    import
        ->add_option("JSON", Chosen.JsonFile, "JSON file as export writes it; - for standard input")
        ->required();
    import->add_flag("--create", Chosen.Create, "create FILE as an empty database when missing");
    commands.push_back({import, [&](const ToolContext& c) {
                            return ImportPatients(c, Chosen.File, Chosen.JsonFile, Chosen.Create);
                        }});

    CLI::App* build = AddCommand(
        App, "build",
        "Append patients built from cases: each shows its target audiogram as a careful tester "
        "finds it",
        Chosen);
    // INPUT gathers one or more paths into the vector; being required means at least one must be
    // given.
    build
        ->add_option("INPUT", Chosen.Inputs,
                     "case files (.json, - for standard input) or case "
                     "tables (.csv)")
        ->required();
    build->add_flag("--create", Chosen.Create, "create FILE as an empty database when missing");
    // The case table's column description appears under this command's help only.
    build->footer(CaseTableText);
    commands.push_back({build, [&](const ToolContext& c) {
                            return BuildPatients(c, Chosen.File, Chosen.Inputs, Chosen.Create);
                        }});

    CLI::App* exam = AddCommand(
        App, "exam",
        "Write an exam set: patients of FILE and of case files, taken in order under one code",
        Chosen);
    // N may be repeated and each value is checked; none given leaves Numbers empty.
    exam->add_option("N", Chosen.Exam.Numbers,
                     "patient numbers, in the exam's order (default: every live patient, unless "
                     "cases are given)")
        ->check(PatientNumber);
    exam->add_option("-o,--output", Chosen.Exam.Output, "the exam set (.orvikexam)")->required();
    exam->add_option("--title", Chosen.Exam.Title, "the title the trainees see")->required();
    exam->add_option("--code", Chosen.Exam.Code, "the exam code: 1 to 16 letters, digits, - and _")
        ->required();
    exam->add_option("--minutes", Chosen.Exam.Minutes, "the time limit (default: none)")
        ->check(CLI::Range(1, Classroom::LongestTimeLimit));
    // CheckedTransformer turns the word into its Asks value and refuses any other word, such as
    // "bone", at parse time.
    exam->add_option("--asks", Chosen.Exam.Wanted,
                     "what each patient asks for: air, air-and-bone or masking (default)")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Classroom::Asks>{{"air", Classroom::Asks::Air},
                                                   {"air-and-bone", Classroom::Asks::AirAndBone},
                                                   {"masking", Classroom::Asks::Masking}}));
    exam->add_option("--hand-in", Chosen.Exam.HandIn,
                     "the hand-in folder, relative to the exam set's (default: its own)");
    exam->add_option("--case", Chosen.Exam.Cases,
                     "case files (.json) whose cases follow FILE's patients");
    commands.push_back({exam, [&](const ToolContext& c) {
                            // A copy of the exam options with the shared FILE put into their own
                            // File field, so the command receives everything in one ExamOptions
                            // and Chosen is left as parsed.
                            ExamOptions chosen = Chosen.Exam;
                            chosen.File = Chosen.File;
                            return MakeExamSet(c, chosen);
                        }});

    CLI::App* verify =
        AddCommand(App, "verify",
                   "Check every patient as reading it does; exit 0 only for a sound file", Chosen);
    commands.push_back({verify, [&](const ToolContext& c) { return VerifyFile(c, Chosen.File); }});

    CLI::App* compact = AddCommand(
        App, "compact", "Copy the live patients in order into a new version-4 file", Chosen);
    compact->add_option("-o,--output", Chosen.NewFile, "the new file; must not exist")->required();
    commands.push_back({compact, [&](const ToolContext& c) {
                            return CompactFile(c, Chosen.File, Chosen.NewFile);
                        }});

    // grade reads a folder of hand-ins, not a database file, so it names its own arguments.
    CLI::App* grade = App.add_subcommand(
        "grade", "Grade the hand-ins (.orviksession) under FOLDER against the patients of a "
                 "database, as the review grades them; print the table and the class summary");
    grade->add_option("FOLDER", Chosen.Grade.Folder, "the hand-in folder, with its subfolders")
        ->required();
    grade->add_option("--database", Chosen.Grade.Database, "the database that holds the patients")
        ->required();
    // Here --csv takes a file path, unlike export's --csv flag; each subcommand parses its own
    // options.
    grade->add_option("--csv", Chosen.Grade.Csv,
                      "also write the gradebook as CSV, one row per hand-in");
    commands.push_back({grade, [&](const ToolContext& c) { return GradeFolder(c, Chosen.Grade); }});
    return commands;
}

// The usage of the command that the arguments chose, or of the program.
std::string Usage(const CLI::App& App) {
    // get_subcommands lists the subcommands parsing reached; when parsing failed before reaching
    // any, the program's own help is given.
    const auto chosen = App.get_subcommands();
    // Passing the program name makes the command's usage line begin with it.
    return chosen.empty() ? App.help() : chosen.front()->help(App.get_name());
}

} // namespace

int RunOrvikDb(const std::vector<std::string>& Arguments, std::istream& In, std::ostream& Out,
               std::ostream& Err) {
    CLI::App app("Lists, shows, exports, imports, builds, verifies and compacts Orvik patient "
                 "database files, writes exam sets of their patients and grades a class's hand-ins.",
                 "orvik-db");
    app.set_version_flag("--version", std::string("orvik-db ") + ORVIK_VERSION);
    // Exactly one subcommand: none, or two, is a parse error, which the lookup after parsing
    // relies on.
    app.require_subcommand(1);
    app.footer(ExitCodeText);
    // Declared before commands so it outlives the closures that refer to it.
    Options chosen;
    const std::vector<CommandEntry> commands = DeclareCommands(app, chosen);

    // CLI11 takes argc and argv; these pointers point into Arguments, which lives through the
    // whole parse, and its first element is taken as the program name.
    std::vector<const char*> argv;
    for (const std::string& argument : Arguments) {
        argv.push_back(argument.c_str());
    }
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version by throwing with a success code; app.exit prints them
        // to Out and returns that code.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(error, Out, Err); // --help, --version
        }
        // Any other parse error: the message, a blank line, then the usage of the chosen command,
        // or of the program when none was reached.
        Err << "orvik-db: " << error.what() << "\n\n" << Usage(app);
        return ExitCodes::BadArguments;
    }

    // Constructed only after a successful parse, so parse errors never pass through it; the core's
    // boxes reach it while the command runs.
    MessageStream messages(Err);
    const ToolContext context{In, Out, Err, messages};
    try {
        // Exactly one command is parsed: the program requires one.
        const auto chosenCommand =
            std::find_if(commands.begin(), commands.end(),
                         [](const CommandEntry& c) { return c.Arguments->parsed(); });
        // find_if cannot return end: require_subcommand(1) guarantees one parsed subcommand, and
        // every subcommand has an entry.
        return chosenCommand->Run(context);
    } catch (const std::exception& error) {
        // A file error the core passes on, named with its file.
        Err << "orvik-db: " << error.what() << "\n";
        return ExitCodes::Failed;
    }
}
