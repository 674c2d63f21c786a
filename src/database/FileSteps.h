#pragma once

#include "database/FileAccess.h"
#include "database/modCommon.h"

#include <cstdint>
#include <span>
#include <string>

// The file steps of one database operation, each run under the Disk Error question: a failed
// step is put to the user through FileErrorAction and then retried, skipped, given up
// (OperationFailed) or passed on (FileError). The file is closed when the object goes, however
// the operation ends, so no file stays open between operations.
class FileSteps {
public:
    using ActionChooser = std::int16_t (*)(std::int16_t ErrorNumber);

    explicit FileSteps(std::string Path, ActionChooser ChooseAction = &modCommon::FileErrorAction);
    ~FileSteps();
    FileSteps(const FileSteps&) = delete;
    FileSteps& operator=(const FileSteps&) = delete;

    // Each returns true when the step was done and false when the user skipped it. A skipped
    // read leaves Bytes as they were.
    bool OpenForRead();
    bool OpenForWrite();
    bool Read(std::int64_t Offset, std::span<std::byte> Bytes);
    bool Write(std::int64_t Offset, std::span<const std::byte> Bytes);
    bool Close();

    const std::string& Path() const { return m_Path; }

private:
    template <typename Step> bool Run(Step Attempt);
    void CloseQuietly();

    std::string m_Path;
    ActionChooser m_ChooseAction;
    FileAccess& m_Access;
    FileAccess::Handle m_Handle = FileAccess::NoHandle;
};

// Ends a database operation with status -1 once its failure has been reported (or the user gave
// up a step).
struct OperationFailed {};
