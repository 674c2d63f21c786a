#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A file error that a database operation passes on to its caller: one the user chose not to
// retry or skip, or one the file-error question does not know. It carries the error number, a
// readable description and the path, so the application can say which file failed.
class FileError : public std::runtime_error {
public:
    FileError(std::int16_t ErrorNumber, std::string Description, std::string Path)
        : std::runtime_error(Description + " [" + Path + "]"), m_ErrorNumber(ErrorNumber),
          m_Description(std::move(Description)), m_Path(std::move(Path)) {}

    std::int16_t ErrorNumber() const { return m_ErrorNumber; }
    const std::string& Description() const { return m_Description; }
    const std::string& Path() const { return m_Path; }

private:
    std::int16_t m_ErrorNumber;
    std::string m_Description;
    std::string m_Path;
};
