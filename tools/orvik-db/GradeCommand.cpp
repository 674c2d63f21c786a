// grade: the tutor's gradebook of a folder of hand-ins, as a table and a class summary.
#include "Commands.h"
#include "ExitCodes.h"
#include "TextColumns.h"
#include "classroom/ClassSummary.h"
#include "classroom/GradeCsv.h"
#include "classroom/Gradebook.h"
#include "database/AtomicFile.h"
#include "database/FilePaths.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>

using namespace TextColumns;

namespace {

namespace fs = std::filesystem;

// How many of a rule's worst cases the summary names.
constexpr std::size_t WorstNamed = 3;

// A missing mark shows as a dash, so an ungraded cell is not confused with 0%.
std::string Percent(const std::optional<int>& Mark) {
    return Mark ? std::to_string(*Mark) + "%" : "-";
}

using Cells = std::vector<std::string>;

// Counts UTF-8 characters rather than bytes by skipping continuation bytes (10xxxxxx), so "Zoë"
// counts 3 instead of 4 and the columns line up.
std::size_t Characters(const std::string& Text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(Text, [](char Byte) { return (Byte & 0xC0) != 0x80; }));
}

// Columns as wide as their widest cell: the first Left ones left-aligned (names), the others
// right-aligned (counts and marks).
void PrintTable(std::ostream& Out, const std::vector<Cells>& Lines, std::size_t Left) {
    // The first line fixes the number of columns: Lines must not be empty, and no later line may
    // have more cells than the first.
    std::vector<std::size_t> widths(Lines.front().size(), 0);
    for (const Cells& line : Lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], Characters(line[i]));
        }
    }
    for (const Cells& line : Lines) {
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            text += (i == 0 ? "" : "  ") +
                    (i < Left ? Padded(line[i], widths[i]) : RightAligned(line[i], widths[i]));
        }
        // The padding of the last column is cut, so no printed line ends in blanks.
        text.erase(text.find_last_not_of(' ') + 1);
        Out << text << "\n";
    }
}

// Paths are shown relative to the graded folder, with forward slashes.
std::string Shown(const fs::path& Path, const fs::path& Folder) {
    return Path.lexically_relative(Folder).generic_string();
}

void PrintGrades(std::ostream& Out, const std::vector<GradeRow>& Rows, const fs::path& Folder) {
    std::vector<Cells> lines = {{"Trainee", "Patient", "Code", "Date", "File", "Time", "Accuracy",
                                 "Procedure", "Correct", "Close", "Wrong", "Masking", "Missing",
                                 "Findings", "Stenger"}};
    for (const GradeRow& row : Rows) {
        if (row.Graded()) {
            lines.push_back({row.Trainee, row.Patient, row.ExamCode, GradeCsv::DateText(row.Date),
                             Shown(row.Path, Folder), SpentText(row.Spent), Percent(row.Accuracy),
                             Percent(row.Procedure), std::to_string(row.Correct),
                             std::to_string(row.Close), std::to_string(row.Wrong),
                             std::to_string(row.MaskingNeeded), std::to_string(row.Missing),
                             std::to_string(row.Findings), std::string(StengerWord(row.Stenger))});
        }
    }
    // The first five columns (trainee, patient, code, date, file) are text and left-aligned; the
    // rest are counts and marks.
    PrintTable(Out, lines, 5);
    // Rows that could not be graded are left out of the table and listed after it, each with its
    // reason.
    const auto unreadable =
        std::ranges::count_if(Rows, [](const GradeRow& R) { return !R.Graded(); });
    if (unreadable > 0) {
        Out << "\nNot graded (" << unreadable << "):\n";
        for (const GradeRow& row : Rows) {
            if (!row.Graded()) {
                Out << "  " << Shown(row.Path, Folder) << ": " << row.Unreadable << "\n";
            }
        }
    }
}

void PrintSummary(std::ostream& Out, const ClassSummary& Summary) {
    Out << "\nRules broken:\n";
    bool any = false;
    for (const RuleSummary& rule : Summary.Rules) {
        // Rules that no trainee broke are skipped; if every rule is skipped, "none" is printed.
        if (rule.Trainees == 0) {
            continue;
        }
        any = true;
        std::string worst;
        // At most WorstNamed trainees are named, in the order rule.Worst holds them.
        for (std::size_t i = 0; i < std::min(rule.Worst.size(), WorstNamed); ++i) {
            worst += (i == 0 ? "" : ", ") + rule.Worst[i].Trainee + " (" +
                     std::to_string(rule.Worst[i].Broken) + ")";
        }
        Out << "  " << RuleName(rule.Checked) << ": " << rule.Trainees
            << (rule.Trainees == 1 ? " trainee" : " trainees") << "; worst: " << worst << "\n";
    }
    if (!any) {
        Out << "  none\n";
    }
    Out << "\nPatients:\n";
    // The two-space indent is part of the first cell, so the table sits under its heading.
    std::vector<Cells> lines = {{"  Patient", "Check number", "Hand-ins", "Mean accuracy"}};
    for (const PatientSummary& patient : Summary.Patients) {
        // A patient without a mean accuracy keeps the dash; otherwise the mean is printed with one
        // decimal, so 87.26 prints as "87.3%".
        char mean[16] = "-";
        if (patient.MeanAccuracy) {
            std::snprintf(mean, sizeof mean, "%.1f%%", *patient.MeanAccuracy);
        }
        lines.push_back({"  " + patient.Patient, std::to_string(patient.CheckNumber),
                         std::to_string(patient.HandIns), mean});
    }
    PrintTable(Out, lines, 1);
}

} // namespace

int GradeFolder(const ToolContext& Context, const GradeOptions& Chosen) {
    // Both paths are checked before grading, so a wrong path fails with Failed rather than
    // printing an empty table.
    if (!fs::is_directory(Chosen.Folder)) {
        Context.Err << "orvik-db: " << Chosen.Folder << " is not a folder.\n";
        return ExitCodes::Failed;
    }
    if (!FilePaths::FileExists(Chosen.Database)) {
        Context.Err << "orvik-db: the database " << Chosen.Database << " is not there.\n";
        return ExitCodes::Failed;
    }
    // The table, the summary and the CSV are all made from the rows that this one Grade call
    // filled.
    Gradebook book(Chosen.Database);
    book.Grade(Chosen.Folder);
    PrintGrades(Context.Out, book.Rows(), Chosen.Folder);
    PrintSummary(Context.Out, SummaryOf(book.Rows()));
    if (Chosen.Csv) {
        // The CSV goes through AtomicFile, as export writes its file, and is written only when a
        // path was given.
        AtomicFile::Write(*Chosen.Csv, GradeCsv::Text(book.Rows()));
    }
    return ExitCodes::Success;
}
