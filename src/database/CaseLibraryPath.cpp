/*
 * Looks for OrvikCases.dat beside the program and then under the data directory relative to it,
 * returning the first existing path normalized, or empty if neither exists.
 */
#include "database/FilePaths.h"

#include <filesystem>

namespace FilePaths {

std::string CaseLibraryPath(const std::string& ProgramDirectory) {
    const std::filesystem::path program(ProgramDirectory);
    const std::filesystem::path name("OrvikCases.dat");
    for (const std::filesystem::path& place :
         {program / name, program / ORVIK_DATA_FROM_PROGRAM / "orvik" / name}) {
        if (FileExists(place.string())) {
            return place.lexically_normal().string();
        }
    }
    return {};
}

} // namespace FilePaths
