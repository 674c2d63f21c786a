#pragma once

#include <cstdint>
#include <string>

// The run-time error numbers of file operations, as the Disk Error question and FileError know
// them. The file-access layer reports every failure as one of these.
namespace FileErrorNumbers {

inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t BadFileNameOrNumber = 52;
inline constexpr std::int16_t FileNotFound = 53;
inline constexpr std::int16_t BadFileMode = 54;
inline constexpr std::int16_t FileAlreadyOpen = 55;
inline constexpr std::int16_t DeviceIoError = 57;
inline constexpr std::int16_t FileAlreadyExists = 58;
inline constexpr std::int16_t DiskFull = 61;
inline constexpr std::int16_t InputPastEndOfFile = 62;
inline constexpr std::int16_t BadFileName = 64;
inline constexpr std::int16_t TooManyFiles = 67;
inline constexpr std::int16_t DeviceUnavailable = 68;
inline constexpr std::int16_t PermissionDenied = 70;
inline constexpr std::int16_t DiskNotReady = 71;
// A step the file system does not offer (a second name for a file on some network mounts).
inline constexpr std::int16_t FeatureUnavailable = 73;
inline constexpr std::int16_t PathFileAccessError = 75;
inline constexpr std::int16_t PathNotFound = 76;

// A readable description of an error number, for reports to the user ("permission denied");
// "file error " and the number for a number without a description.
std::string Describe(std::int16_t ErrorNumber);

} // namespace FileErrorNumbers
