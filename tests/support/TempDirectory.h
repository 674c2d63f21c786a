#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with everything in it when
// the object goes. Tests make their files here and never depend on the working directory.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // The UTF-8 path of Name inside the directory.
    std::string File(const std::string& Name) const;

    // Whole-file helpers.
    static std::vector<std::byte> ReadBytes(const std::string& Path);
    static void WriteBytes(const std::string& Path, const std::vector<std::byte>& Bytes);

private:
    std::filesystem::path m_Path;
};
