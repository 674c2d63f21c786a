#pragma once

#include "database/FileAccess.h"

// Installs a file-access layer for the lifetime of the object; the one installed before comes
// back when it goes.
class UsingFileAccess {
public:
    explicit UsingFileAccess(FileAccess& Access) : m_Previous(&InstalledFileAccess()) {
        SetFileAccess(&Access);
    }
    ~UsingFileAccess() { SetFileAccess(m_Previous); }
    UsingFileAccess(const UsingFileAccess&) = delete;
    UsingFileAccess& operator=(const UsingFileAccess&) = delete;

private:
    FileAccess* m_Previous;
};
