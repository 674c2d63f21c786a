/*
 * Grades a folder of hand-ins against one database, keeping each row until its file's size or
 * modification time changes. Grade walks SessionFiles and reuses a kept row when the file's key
 * matches the stored one. Otherwise it calls GradeFile, which opens the session, finds its
 * patient, checks its audiogram and reports its procedure. Rows and keys are rebuilt from each
 * scan, so files gone since drop out. A changed database key clears every stored key, so all files
 * are graded again.
 */
#include "classroom/Gradebook.h"

#include "audiogram/AudiogramCheck.h"
#include "coach/ProcedureReport.h"
#include "session/DatabasePatients.h"
#include "session/SessionFile.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The advices that occur most often, as many as a table cell holds.
constexpr std::size_t GistsShown = 3;

std::int64_t SecondsOf(fs::file_time_type Time) {
    // file_clock is converted to the system clock first, so the count is seconds since 1970.
    const auto system = std::chrono::file_clock::to_sys(Time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

// From the first entry's start to the last entry's end (a presentation ends at its release).
std::int64_t SpentOf(const std::vector<LogEntry>& Log) {
    if (Log.empty()) {
        return 0;
    }
    std::int64_t last = Log.back().Time;
    // A last presentation counts up to its release, never before its start. A log starting at 0 ms
    // whose last presentation runs from 61,000 to 62,500 gives 62,500.
    if (const auto* presented = std::get_if<LogEntries::Presented>(&Log.back().What)) {
        last = std::max(last, presented->End.value_or(last));
    }
    return last - Log.front().Time;
}

StengerOutcome OutcomeOf(const std::vector<StengerRecord>& Tests) {
    // No tests at all gives None, not Negative; a single positive test makes the outcome Positive.
    if (Tests.empty()) {
        return StengerOutcome::None;
    }
    const bool positive =
        std::ranges::any_of(Tests, [](const StengerRecord& Test) { return Test.Positive; });
    return positive ? StengerOutcome::Positive : StengerOutcome::Negative;
}

void AddCounts(GradeRow& Row, const AudiogramCheck::Result& Check) {
    // Counts of every ear in the check are summed into one row.
    for (const AudiogramCheck::EarSummary& ear : Check.Ears) {
        Row.Correct += ear.Correct;
        Row.Close += ear.Close;
        Row.Wrong += ear.Wrong;
        Row.MaskingNeeded += ear.MaskingNeeded;
        Row.Missing += ear.Missing;
    }
}

void AddFindings(GradeRow& Row, const ProcedureReport& Report) {
    std::vector<FindingGroup> groups;
    // Each broken rule is listed with its count and added to Findings. The findings of all rules
    // are grouped together.
    for (const RuleTally& tally : Report.Rules) {
        if (tally.Broken > 0) {
            Row.Broken.emplace_back(tally.Checked, tally.Broken);
            Row.Findings += tally.Broken;
        }
        std::ranges::move(ProcedureReports::Grouped(tally.Findings), std::back_inserter(groups));
    }
    // The stable sort keeps rule order among equal counts before the first three are joined as
    // "advice (count)" with "; ".
    std::ranges::stable_sort(groups, std::greater{}, &FindingGroup::Count);
    for (std::size_t i = 0; i < std::min(groups.size(), GistsShown); ++i) {
        Row.FindingGist +=
            (i == 0 ? "" : "; ") + groups[i].Advice + " (" + std::to_string(groups[i].Count) + ")";
    }
}

GradeRow Graded(fs::path Path, const SessionRecord& Session, const std::string& DatabasePath) {
    GradeRow row;
    row.Path = std::move(Path);
    row.Trainee = TraineeOf(Session);
    row.Patient = Session.PatientName;
    row.CheckNumber = Session.CheckNumber;
    row.ExamCode = Session.ExamCode.value_or("");
    row.Spent = SpentOf(Session.Log);
    const std::optional<Patient> tested =
        DatabasePatients::Find(DatabasePath, Session.PatientName, Session.CheckNumber);
    // A session whose patient is not found keeps its trainee, patient and exam code but gets a
    // reason and no marks.
    if (!tested) {
        row.Unreadable = "the patient \"" + Session.PatientName + "\" with check number " +
                         std::to_string(Session.CheckNumber) + " is not in the database";
        return row;
    }
    const AudiogramCheck::Result check = AudiogramCheck::Check(Session.Audiogram, *tested, false);
    AddCounts(row, check);
    const ProcedureReport report =
        ProcedureReports::Make(Session.Log, Session.Audiogram, check, Session.StengerTests);
    row.Accuracy = report.Accuracy;
    row.Procedure = report.Procedure;
    AddFindings(row, report);
    row.Stenger = OutcomeOf(Session.StengerTests);
    return row;
}

} // namespace

namespace Gradebooks {

std::vector<fs::path> SessionFiles(const fs::path& Folder) {
    std::vector<fs::path> files;
    std::error_code error;
    const std::string extension = std::string(".") + SessionFile::Extension;
    // An error stops the scan, keeping the files found so far; folders denied by permission are
    // skipped.
    for (auto it = fs::recursive_directory_iterator(
             Folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == extension) {
            files.push_back(it->path());
        }
    }
    // Sorting gives rows in path order whatever order the directory yields.
    std::ranges::sort(files);
    return files;
}

GradeRow GradeFile(const fs::path& Path, const std::string& DatabasePath) {
    std::error_code error;
    // The time is taken before the file is opened. If it cannot be had, the date is 0, in both the
    // graded and the unreadable case.
    const fs::file_time_type modified = fs::last_write_time(Path, error);
    try {
        // The log holds times since the start only, so the file's own time dates the session.
        GradeRow row = Graded(Path, SessionFile::Open(Path), DatabasePath);
        row.Date = error ? 0 : SecondsOf(modified);
        return row;
    } catch (const std::exception& Failure) {
        GradeRow row;
        row.Path = Path;
        row.Unreadable = Failure.what();
        row.Date = error ? 0 : SecondsOf(modified);
        return row;
    }
}

} // namespace Gradebooks

Gradebook::Gradebook(fs::path DatabasePath) : m_DatabasePath(std::move(DatabasePath)) {}

Gradebook::FileKey Gradebook::KeyOf(const fs::path& File) {
    std::error_code error; // a file gone meanwhile keys as empty, and is graded as unreadable
    return {.Size = fs::file_size(File, error), .Modified = fs::last_write_time(File, error)};
}

std::size_t Gradebook::Grade(const fs::path& Folder) {
    // A changed database makes every stored key stale, and clearing m_Keys makes every file fail
    // the match below.
    if (const auto database = KeyOf(m_DatabasePath); database != m_Database) {
        m_Database = database;
        m_Keys.clear();
    }
    // Old rows are moved into a map by path so each file finds its previous row; m_Rows is
    // replaced at the end.
    std::map<fs::path, GradeRow> kept;
    for (GradeRow& row : m_Rows) {
        kept.emplace(row.Path, std::move(row));
    }
    std::map<fs::path, FileKey> keys;
    std::vector<GradeRow> rows;
    std::size_t read = 0;
    for (const fs::path& file : Gradebooks::SessionFiles(Folder)) {
        const FileKey key = KeyOf(file);
        const auto known = m_Keys.find(file);
        const auto row = kept.find(file);
        // A row is reused only when the file was seen last time with the same size and
        // modification time and its row is still kept. A file rewritten with a new time is read
        // again.
        if (known != m_Keys.end() && known->second == key && row != kept.end()) {
            rows.push_back(std::move(row->second));
        } else {
            rows.push_back(Gradebooks::GradeFile(file, m_DatabasePath.string()));
            ++read;
        }
        // Only files found in this scan keep keys, so a file deleted and later restored is graded
        // afresh.
        keys.emplace(file, key);
    }
    m_Keys = std::move(keys);
    m_Rows = std::move(rows);
    return read;
}
