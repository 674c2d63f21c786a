/*
 * Answers whether files exist in two ways. FileExists is a quiet yes or no: a blank path is false,
 * a name part with * or ? is matched against the entries of its directory, and any other path is
 * asked of the installed file layer; any error counts as false. LookUpFile runs its look-up
 * through FileSteps, so a failure reaches the Disk Error question, and turns the outcome into
 * Absent, Present or Unknown.
 */
#include "database/FilePaths.h"

#include "database/FileAccess.h"
#include "database/FileSteps.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace FilePaths {
namespace {

namespace fs = std::filesystem;

bool IsBlank(const std::string& Text) {
    // Only spaces and tabs count as blank; the empty string is blank too, since find_first_not_of
    // then gives npos.
    return Text.find_first_not_of(" \t") == std::string::npos;
}

bool HasWildcards(std::string_view Name) {
    return Name.find_first_of("*?") != std::string::npos;
}

// Matches a file name against a pattern in which only "*" (any run of characters) and "?" (any
// one character) are special; every other character, "[" included, stands for itself, so a
// name like data[1].dat is found as it is written.
bool MatchesPattern(std::string_view Name, std::string_view Pattern) {
    // The matcher is greedy and backs up to the last star on a mismatch. For example, "ab.dat"
    // against "*.dat": the star sets starPattern 1 and starName 0, and '.' fails against 'a' and
    // then 'b' as name moves to 1 and 2. From name 2, ".dat" matches, and pattern ends at 5, the
    // pattern's size.
    std::size_t name = 0;
    std::size_t pattern = 0;
    std::size_t starPattern = std::string_view::npos; // just after the last "*" seen
    std::size_t starName = 0;                         // where that "*" started matching
    while (name < Name.size()) {
        if (pattern < Pattern.size() &&
            (Pattern[pattern] == '?' || Pattern[pattern] == Name[name])) {
            ++name;
            ++pattern;
        } else if (pattern < Pattern.size() && Pattern[pattern] == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (starPattern != std::string_view::npos) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match the empty remainder, so "ab" matches "ab*".
    while (pattern < Pattern.size() && Pattern[pattern] == '*') {
        ++pattern;
    }
    return pattern == Pattern.size();
}

bool IsRegularFile(const std::string& Path) {
    FileAccess::FileFacts facts;
    return InstalledFileAccess().LookUp(Path, facts) == 0 &&
           facts.Kind == FileAccess::FileKind::RegularFile;
}

bool AnyFileMatches(const std::string& Path) {
    const std::string directory = DirectoryPart(Path);
    const std::string pattern = FileNamePart(Path);
    std::error_code error;
    // An empty directory part means the current directory. A directory that cannot be listed sets
    // error, so the loop never runs and the answer is false.
    fs::directory_iterator entries(directory.empty() ? fs::path(".") : fs::path(directory), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // A matching name that is a directory or other non-regular entry is passed over, and the
        // search goes on.
        if (MatchesPattern(name, pattern) && IsRegularFile(entries->path().string())) {
            return true;
        }
    }
    return false;
}

} // namespace

bool FileExists(const std::string& Path) {
    if (IsBlank(Path)) {
        return false;
    }
    if (HasWildcards(FileNamePart(Path))) {
        return AnyFileMatches(Path);
    }
    return IsRegularFile(Path);
}

FileLookup LookUpFile(const std::string& Path) {
    FileSteps steps(Path);
    FileAccess::FileFacts facts;
    // A skipped look-up returns false and a given-up one throws OperationFailed; both give
    // Unknown. A FileError from a passed-on error leaves this function.
    try {
        if (!steps.LookUp(facts)) {
            return FileLookup::Unknown;
        }
    } catch (const OperationFailed&) {
        return FileLookup::Unknown;
    }
    // Any kind other than Missing, a directory included, is Present.
    return facts.Kind == FileAccess::FileKind::Missing ? FileLookup::Absent : FileLookup::Present;
}

} // namespace FilePaths
