#include "support/FailingFileAccess.h"

#include "database/FileErrorNumbers.h"

#include <algorithm>
#include <limits>

FailingFileAccess::FailingFileAccess()
    : m_System(SystemFileAccess()), m_Previous(&InstalledFileAccess()) {
    SetFileAccess(this);
}

FailingFileAccess::~FailingFileAccess() {
    SetFileAccess(m_Previous);
    for (const Handle file : m_Open) {
        m_System.Close(file);
    }
}

FailingFileAccess& FailingFileAccess::Fail(Step Which, int Occurrence, std::int16_t ErrorNumber,
                                           int Times) {
    const int first = Calls(Which) + Occurrence;
    m_Failures.push_back({Which, first, first + Times - 1, ErrorNumber});
    return *this;
}

FailingFileAccess& FailingFileAccess::FailAlways(Step Which, std::int16_t ErrorNumber) {
    return Fail(Which, 1, ErrorNumber, std::numeric_limits<int>::max() - Calls(Which) - 1);
}

std::int16_t FailingFileAccess::Begin(Step Which) {
    m_Log.push_back(Which);
    const int call = ++m_Calls[Index(Which)];
    const auto failure = std::find_if(m_Failures.begin(), m_Failures.end(), [&](const Failure& f) {
        return f.Which == Which && call >= f.First && call <= f.Last;
    });
    return failure == m_Failures.end() ? std::int16_t{0} : failure->ErrorNumber;
}

std::int16_t FailingFileAccess::Open(Step Which, const std::string& Path, Handle& File) {
    if (const std::int16_t error = Begin(Which)) {
        File = NoHandle;
        return error;
    }
    const std::int16_t error = Which == Step::OpenForRead ? m_System.OpenForRead(Path, File)
                                                          : m_System.OpenForWrite(Path, File);
    if (error == 0) {
        m_Open.insert(File);
    }
    return error;
}

std::int16_t FailingFileAccess::OpenForRead(const std::string& Path, Handle& File) {
    return Open(Step::OpenForRead, Path, File);
}

std::int16_t FailingFileAccess::OpenForWrite(const std::string& Path, Handle& File) {
    return Open(Step::OpenForWrite, Path, File);
}

std::int16_t FailingFileAccess::Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) {
    if (const std::int16_t error = Begin(Step::Read)) {
        return error;
    }
    return m_System.Read(File, Offset, Bytes);
}

std::int16_t FailingFileAccess::Write(Handle File, std::int64_t Offset,
                                      std::span<const std::byte> Bytes) {
    if (const std::int16_t error = Begin(Step::Write)) {
        return error;
    }
    return m_System.Write(File, Offset, Bytes);
}

std::int16_t FailingFileAccess::Close(Handle File) {
    const std::int16_t error = Begin(Step::Close);
    if (m_Open.erase(File) == 0) {
        return error != 0 ? error : FileErrorNumbers::BadFileNameOrNumber;
    }
    const std::int16_t closed = m_System.Close(File);
    return error != 0 ? error : closed;
}

std::int16_t FailingFileAccess::Delete(const std::string& Path) {
    if (const std::int16_t error = Begin(Step::Delete)) {
        return error;
    }
    return m_System.Delete(Path);
}
