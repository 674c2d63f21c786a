/*
 * Turns gradebook rows into CSV text. Each field passes through CsvText::Field, fields are joined
 * by commas, and each row ends in CRLF, under a header of eighteen columns. Graded rows fill every
 * mark. Unreadable rows keep file, trainee, patient, exam code and date, leave the marks empty and
 * put their reason in the last column.
 */
#include "classroom/GradeCsv.h"

#include "base/CsvText.h"

#include <array>
#include <ctime>

namespace GradeCsv {

namespace {

// A mark grading left empty becomes an empty cell, not 0.
std::string Mark(const std::optional<int>& Value) {
    return Value ? std::to_string(*Value) : "";
}

std::string Row(const std::vector<std::string>& Fields) {
    std::string line;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += CsvText::Field(Fields[i]);
    }
    return line + "\r\n";
}

} // namespace

std::string DateText(std::int64_t Seconds) {
    const std::time_t time = static_cast<std::time_t>(Seconds);
    std::tm local{};
    // localtime_r is the reentrant POSIX form; the result is in the local time zone.
    localtime_r(&time, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &local);
    return text.data();
}

std::string Text(const std::vector<GradeRow>& Rows) {
    std::string text = Row({"file", "trainee", "patient", "check number", "exam code", "date",
                            "minutes", "correct", "close", "wrong", "masking needed", "missing",
                            "accuracy", "procedure", "findings", "stenger", "gist", "unreadable"});
    for (const GradeRow& row : Rows) {
        // Milliseconds are rounded to whole minutes: 89,999 ms gives 119,999 / 60,000 = 1, and
        // 90,000 ms gives 2.
        const std::string spent = std::to_string((row.Spent + 30'000) / 60'000);
        text +=
            row.Graded()
                ? Row({row.Path.string(), row.Trainee, row.Patient, std::to_string(row.CheckNumber),
                       row.ExamCode, DateText(row.Date), spent, std::to_string(row.Correct),
                       std::to_string(row.Close), std::to_string(row.Wrong),
                       std::to_string(row.MaskingNeeded), std::to_string(row.Missing),
                       Mark(row.Accuracy), Mark(row.Procedure), std::to_string(row.Findings),
                       std::string(StengerWord(row.Stenger)), row.FindingGist, ""})
                : Row({row.Path.string(), row.Trainee, row.Patient,
                       row.Patient.empty() ? "" : std::to_string(row.CheckNumber), row.ExamCode,
                       DateText(row.Date), "", "", "", "", "", "", "", "", "", "", "",
                       row.Unreadable});
    }
    return text;
}

} // namespace GradeCsv
