#pragma once

#include <string>

// Files and paths as the console and the database look them up.
namespace FilePaths {

// True when Path (a file name pattern, wildcards allowed) matches at least one file; false for
// directories, blank paths and any error of the look-up.
bool FileExists(const std::string& Path);

// What a look-up of Path (as written, without wildcards) found. Only Absent says that nothing is
// there; Unknown is a look-up that failed and that the user gave up.
enum class FileLookup { Absent, Present, Unknown };

// Looks Path up through the database's file layer; a look-up that fails is put to the user as
// the Disk Error question (Retry looks again), and an error passed on leaves as FileError.
// Whatever is there counts as Present, a directory too: nothing may be created in its place.
FileLookup LookUpFile(const std::string& Path);

// The drive and directory part of Path, up to and including its last separator.
std::string DirectoryPart(const std::string& Path);

// The file name part of Path: what follows its last separator (or drive colon).
std::string FileNamePart(const std::string& Path);

// The case library the program comes with, OrvikCases.dat: beside the program (as in the build
// tree), else among the installed data (share/orvik beside the program's bin); empty when neither
// holds it.
std::string CaseLibraryPath(const std::string& ProgramDirectory);

// Whether two paths name the same file, in any letter case or by any other spelling that leads
// to it (a dot directory, a link): copying a database onto itself would empty it.
bool SameFile(const std::string& A, const std::string& B);

} // namespace FilePaths
