/*
 * Keeps the running session in a recovery file and finds files left by programs that ended. Each
 * program writes its own file, named by its process number and start, through AtomicFile; Forget
 * and Remove delete it together with any leftover parts. LeftOver reads every file with the
 * recovery extension through Read. It keeps those whose program is no longer running, judged by
 * ProgramIdentity::Running, and sorts them newest first.
 */
#include "session/SessionRecovery.h"

#include "audiogram/FileFormatError.h"
#include "database/AtomicFile.h"
#include "session/JsonFields.h"
#include "session/SessionJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace {

using nlohmann::json;

constexpr char FormatName[] = "orvik-recovery";
constexpr int FormatVersion = 1;
constexpr char Extension[] = ".orvikrecovery";

std::filesystem::path FileOf(const std::filesystem::path& Directory,
                             const ProgramIdentity& Program) {
    // Process 4321 started at tick 987 gives unsaved-session-4321-987.orvikrecovery.
    return Directory / ("unsaved-session-" + std::to_string(Program.Process) + "-" +
                        std::to_string(Program.Started) + Extension);
}

std::filesystem::file_time_type WrittenAt(const std::filesystem::path& Path) {
    std::error_code ignored;
    // With an error code, last_write_time returns file_time_type::min() on failure, so such a file
    // sorts last in LeftOver.
    return std::filesystem::last_write_time(Path, ignored);
}

} // namespace

SessionRecovery::SessionRecovery(std::filesystem::path Directory)
    : m_Program(ProgramIdentity::Own()) {
    m_Path = FileOf(Directory, m_Program);
}

void SessionRecovery::Keep(const std::string& DatabasePath, const SessionRecord& Session) {
    const json program = {
        {"boot", m_Program.Boot}, {"process", m_Program.Process}, {"started", m_Program.Started}};
    // The text is built by hand around SessionJson::Write, so the session inside keeps the session
    // file's layout of one log entry a line.
    const std::string text = "{\"format\": " + json(FormatName).dump() +
                             ", \"version\": " + std::to_string(FormatVersion) +
                             ",\n\"program\": " + program.dump() +
                             ",\n\"database\": " + json(DatabasePath).dump() +
                             ",\n\"session\": " + SessionJson::Write(Session) + "}\n";
    AtomicFile::Write(m_Path, text);
}

void SessionRecovery::Forget() const {
    Remove(m_Path);
}

void SessionRecovery::Remove(const std::filesystem::path& Path) {
    std::error_code ignored;
    // Errors are ignored: a file or directory that is already gone leaves nothing to do.
    std::filesystem::remove(Path, ignored);
    // A write cut short by the end of its program leaves its part beside the file.
    const std::string partPrefix = Path.filename().string() + ".part-";
    // Only names that begin with this file's name and ".part-" match, so the parts of other
    // recovery files are left alone.
    for (const auto& entry : std::filesystem::directory_iterator(Path.parent_path(), ignored)) {
        if (entry.path().filename().string().starts_with(partPrefix)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

SessionRecovery::Recovered SessionRecovery::Read(const std::filesystem::path& Path) {
    std::ifstream file(Path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        throw FileFormatError("The file " + Path.string() + " cannot be read.");
    }
    const json document = json::parse(text.view(), nullptr, false);
    if (document.is_discarded()) {
        JsonFields::Damaged("it is not complete, well-formed JSON");
    }
    if (!document.is_object() || !document.contains("format") ||
        document["format"] != FormatName) {
        throw FileFormatError("The file is not an Orvik recovery file.");
    }
    const JsonFields fields(document, "the recovery file");
    // Versions from 1 up to FormatVersion are read; anything outside 1 to the int32 maximum is
    // refused by Integer.
    if (fields.Integer("version", 1, std::numeric_limits<std::int32_t>::max()) > FormatVersion) {
        throw FileFormatError("The recovery file was written by a newer version of Orvik.");
    }
    const JsonFields program(fields.Member("program"), "the program");
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    return {Path,
            WrittenAt(Path),
            {program.Text("boot"), program.Integer("process", 0, Largest),
             program.Integer("started", 0, Largest)},
            fields.Text("database"),
            SessionJson::FromJson(fields.Member("session"))};
}

std::vector<SessionRecovery::Recovered>
SessionRecovery::LeftOver(const std::filesystem::path& Directory) {
    std::vector<Recovered> left;
    std::error_code error;
    // A missing or unreadable directory sets error and leaves the loop empty, which gives an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(Directory, error)) {
        if (entry.path().extension() != Extension) {
            continue;
        }
        try {
            Recovered recovered = Read(entry.path());
            // Files of programs still running, this program's own included, are skipped and left
            // to the program that keeps them.
            if (!recovered.Program.Running()) {
                left.push_back(std::move(recovered));
            }
        } catch (const FileFormatError&) {
            // Kept on the disk for whoever can read it; never offered, never removed.
        }
    }
    std::ranges::sort(left, [](const Recovered& A, const Recovered& B) {
        return A.Written > B.Written;
    });
    return left;
}
