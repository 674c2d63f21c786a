#include "database/NewDatabaseFile.h"

#include "database/DatabaseFormat.h"
#include "base/FileError.h"
#include "database/FileErrorNumbers.h"
#include "database/FileSteps.h"

namespace {

// Names tried beside the target; one left behind by a crash is passed over, not reused.
constexpr int NamesToTry = 100;

constexpr std::uint32_t AnyWritePermission = 0222;

// The mode bits the new file gets: those of the file it replaces, or the usual ones.
std::uint32_t PermissionsFor(const std::string& Target) {
    FileSteps target(Target);
    FileAccess::FileFacts facts;
    target.LookUp(facts);
    if (facts.Kind != FileAccess::FileKind::RegularFile) {
        return 0;
    }
    if ((facts.Permissions & AnyWritePermission) == 0) {
        // Read-only is the owner's word that the file stays as it is, whoever runs this program.
        throw FileError(FileErrorNumbers::PermissionDenied,
                        FileErrorNumbers::Describe(FileErrorNumbers::PermissionDenied), Target);
    }
    return facts.Permissions;
}

} // namespace

NewDatabaseFile::NewDatabaseFile(std::string Target) : m_Target(std::move(Target)) {
    const std::uint32_t permissions = PermissionsFor(m_Target);
    for (int attempt = 0; attempt < NamesToTry; ++attempt) {
        FileSteps steps(m_Target + ".new" + (attempt > 0 ? std::to_string(attempt) : ""));
        m_Path = steps.Path();
        if (Building([&] { return steps.CreateNew(permissions); })) {
            try {
                Building([&] {
                    steps.Write(0, DatabaseFormat::EmptyFile());
                    steps.Close();
                });
            } catch (...) {
                InstalledFileAccess().Delete(m_Path);
                throw;
            }
            return;
        }
    }
    m_Path.clear();
    throw FileError(FileErrorNumbers::FileAlreadyExists,
                    FileErrorNumbers::Describe(FileErrorNumbers::FileAlreadyExists), m_Target);
}

NewDatabaseFile::~NewDatabaseFile() {
    if (!m_Placed && !m_Path.empty()) {
        InstalledFileAccess().Delete(m_Path);
    }
}

void NewDatabaseFile::Replace() {
    FileSteps target(m_Target);
    FileAccess::FileFacts facts;
    target.LookUp(facts);
    if (facts.Kind == FileAccess::FileKind::RegularFile) {
        target.Lock(FileAccess::LockKind::Exclusive);
    }
    m_Placed = Building([&] { return FileSteps(m_Path).Rename(m_Target); });
}

bool NewDatabaseFile::PlaceIfAbsent() {
    m_Placed = Building([&] { return FileSteps(m_Path).RenameIfAbsent(m_Target); });
    return m_Placed;
}
