#pragma once

#include "MessageStream.h"
#include "classroom/ExamSet.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The commands of orvik-db. Each returns an exit code of ExitCodes; what it finds goes to Out,
// what goes wrong to Err, the core's messages included.
struct ToolContext {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    const MessageStream& Messages;
};

int ListPatients(const ToolContext& Context, const std::string& File);

int ShowPatient(const ToolContext& Context, const std::string& File, std::int16_t Number,
                const std::optional<std::string>& Password);

enum class ExportFormat { Json, Csv };
int ExportPatients(const ToolContext& Context, const std::string& File, ExportFormat Format,
                   const std::optional<std::string>& Output);

// JsonFile "-" reads the standard input. Create makes File an empty database when it is missing.
int ImportPatients(const ToolContext& Context, const std::string& File, const std::string& JsonFile,
                   bool Create);

// Builds a patient from each case of Inputs, case files (JSON) or, for a .csv file, a case table;
// "-" reads JSON from the standard input. The patients are appended to File as import appends.
int BuildPatients(const ToolContext& Context, const std::string& File,
                  const std::vector<std::string>& Inputs, bool Create);

// What exam writes: an exam set of File's patients numbered in Numbers, in that order (all its
// live patients when neither numbers nor cases are given), then the cases of the case files in
// Cases, each patient asking Wanted; to Output, whose folder relative paths are taken from.
struct ExamOptions {
    std::string File;
    std::string Output;
    std::string Title;
    std::string Code;
    std::optional<int> Minutes;
    std::optional<std::string> HandIn;
    Classroom::Asks Wanted = Classroom::Asks::Masking;
    std::vector<std::int16_t> Numbers;
    std::vector<std::string> Cases;
};
int MakeExamSet(const ToolContext& Context, const ExamOptions& Chosen);

int VerifyFile(const ToolContext& Context, const std::string& File);

int CompactFile(const ToolContext& Context, const std::string& File, const std::string& Output);

// What grade does: the session files under Folder graded against the patients of Database, a
// table and the class summary to Out, and the CSV to Csv where one is asked for.
struct GradeOptions {
    std::string Folder;
    std::string Database;
    std::optional<std::string> Csv;
};
int GradeFolder(const ToolContext& Context, const GradeOptions& Chosen);
