#pragma once

#include "classroom/GradeRow.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The hand-ins of a class graded against the patients of one database file, as the review grades
// a single session. Grading the folder again reads only the files that are new or changed since
// (by path, size and modification time), so a window can refresh whenever a file arrives.
class Gradebook {
public:
    explicit Gradebook(std::filesystem::path DatabasePath);

    // Scans Folder and its subfolders for session files and grades the new and changed ones;
    // files gone since are dropped. Returns how many files were read this time. A file that
    // cannot be graded becomes an unreadable row; it never stops the others.
    std::size_t Grade(const std::filesystem::path& Folder);

    // One row per session file, sorted by path.
    const std::vector<GradeRow>& Rows() const { return m_Rows; }
    const std::filesystem::path& DatabasePath() const { return m_DatabasePath; }

private:
    struct FileKey {
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Modified;
        bool operator==(const FileKey&) const = default;
    };
    static FileKey KeyOf(const std::filesystem::path& File);

    std::filesystem::path m_DatabasePath;
    FileKey m_Database; // as last graded against; a changed database grades every file again
    std::map<std::filesystem::path, FileKey> m_Keys;
    std::vector<GradeRow> m_Rows;
};

namespace Gradebooks {

// The session files under Folder and its subfolders, sorted by path.
std::vector<std::filesystem::path> SessionFiles(const std::filesystem::path& Folder);

// One file graded against the database: read, its patient found by name and check number, its
// audiogram checked and its procedure reported as the review does. Never throws: a file that
// cannot be graded gives an unreadable row with the reason.
GradeRow GradeFile(const std::filesystem::path& Path, const std::string& DatabasePath);

} // namespace Gradebooks
