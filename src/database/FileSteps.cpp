#include "database/FileSteps.h"

#include "database/FileError.h"
#include "database/FileErrorNumbers.h"

#include <utility>

FileSteps::FileSteps(std::string Path, ActionChooser ChooseAction)
    : m_Path(std::move(Path)), m_ChooseAction(ChooseAction), m_Access(InstalledFileAccess()) {}

FileSteps::~FileSteps() {
    CloseQuietly();
}

template <typename Step> bool FileSteps::Run(Step Attempt) {
    for (;;) {
        const std::int16_t error = Attempt();
        if (error == FileErrorNumbers::None) {
            return true;
        }
        switch (m_ChooseAction(error)) {
        case modCommon::FileActionRetry:
            continue;
        case modCommon::FileActionSkip:
            return false;
        case modCommon::FileActionGiveUp:
            throw OperationFailed{};
        default:
            throw FileError(error, FileErrorNumbers::Describe(error), m_Path);
        }
    }
}

bool FileSteps::OpenForRead() {
    CloseQuietly();
    return Run([&] { return m_Access.OpenForRead(m_Path, m_Handle); });
}

bool FileSteps::OpenForWrite() {
    CloseQuietly();
    return Run([&] { return m_Access.OpenForWrite(m_Path, m_Handle); });
}

bool FileSteps::Read(std::int64_t Offset, std::span<std::byte> Bytes) {
    return Run([&] { return m_Access.Read(m_Handle, Offset, Bytes); });
}

bool FileSteps::Write(std::int64_t Offset, std::span<const std::byte> Bytes) {
    return Run([&] { return m_Access.Write(m_Handle, Offset, Bytes); });
}

bool FileSteps::Close() {
    // The handle is released by the first attempt whatever it reports; a retry has nothing
    // left to close.
    return Run([&] {
        if (m_Handle == FileAccess::NoHandle) {
            return FileErrorNumbers::None;
        }
        return m_Access.Close(std::exchange(m_Handle, FileAccess::NoHandle));
    });
}

void FileSteps::CloseQuietly() {
    if (m_Handle != FileAccess::NoHandle) {
        m_Access.Close(std::exchange(m_Handle, FileAccess::NoHandle));
    }
}
