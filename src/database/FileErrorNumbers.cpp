/*
 * Turns a file error number into short lowercase text for messages, by a linear search of a fixed
 * table. The table has one entry for each named number except None. An unknown number, 0 included,
 * gives "file error " followed by the number, e.g. 99 gives "file error 99".
 */
#include "database/FileErrorNumbers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace FileErrorNumbers {
namespace {

struct Description {
    std::int16_t ErrorNumber;
    // Views of string literals, which live for the whole program, so the table can be constexpr.
    std::string_view Text;
};

constexpr std::array Descriptions{
    Description{BadFileNameOrNumber, "bad file name or number"},
    Description{FileNotFound, "file not found"},
    Description{BadFileMode, "bad file mode"},
    Description{FileAlreadyOpen, "file already open"},
    Description{DeviceIoError, "device input/output error"},
    Description{FileAlreadyExists, "file already exists"},
    Description{DiskFull, "disk full"},
    Description{InputPastEndOfFile, "input past end of file"},
    Description{BadFileName, "bad file name"},
    Description{TooManyFiles, "too many files"},
    Description{DeviceUnavailable, "device unavailable"},
    Description{PermissionDenied, "permission denied"},
    Description{DiskNotReady, "disk not ready"},
    Description{FeatureUnavailable, "not supported by the file system"},
    Description{PathFileAccessError, "path/file access error"},
    Description{PathNotFound, "path not found"},
};

} // namespace

std::string Describe(std::int16_t ErrorNumber) {
    const auto* found =
        std::find_if(Descriptions.begin(), Descriptions.end(),
                     [&](const Description& d) { return d.ErrorNumber == ErrorNumber; });
    if (found == Descriptions.end()) {
        return "file error " + std::to_string(ErrorNumber);
    }
    // Copies the text out of the literal into a new string for the caller.
    return std::string(found->Text);
}

} // namespace FileErrorNumbers
