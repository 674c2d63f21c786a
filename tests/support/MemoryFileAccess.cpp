/*
 * Files are shared Contents objects reached by name, so a link shares one object and an open
 * handle keeps its file through a rename or delete. A write changes the live bytes at once and
 * queues a pending record; a flush makes the live bytes the flushed ones. AfterPowerLoss expands
 * each file's pending writes into possible images and crosses them over all files, each result a
 * handle-free copy.
 */
#include "support/MemoryFileAccess.h"

#include "database/FileErrorNumbers.h"

#include <algorithm>

namespace {

namespace Number = FileErrorNumbers;

// No database grows anywhere near this; a write beyond it is a full disk, not an allocation of
// gigabytes.
constexpr std::int64_t Capacity = std::int64_t{16} << 20;

// Pending writes of one file whose every combination is tried; beyond, only the earliest ones.
constexpr std::size_t CombinedWrites = 4;

// Offset must not be negative; Write rejects such offsets before any record is made. A write past
// the end grows the image, and resize zero-fills any gap: 4 bytes at offset 10 of a 6-byte image
// give 14 bytes, with bytes 6 to 9 zero.
void Apply(std::vector<std::byte>& Image, std::int64_t Offset, std::span<const std::byte> Bytes) {
    const std::int64_t end = Offset + std::ssize(Bytes);
    if (end > std::ssize(Image)) {
        Image.resize(static_cast<std::size_t>(end));
    }
    std::copy(Bytes.begin(), Bytes.end(), Image.begin() + Offset);
}

} // namespace

// Members start at their defaults, so the copy counts handles from 3; the assignment copies
// neither handles nor the counter.
MemoryFileAccess::MemoryFileAccess(const MemoryFileAccess& Other) {
    *this = Other;
}

MemoryFileAccess& MemoryFileAccess::operator=(const MemoryFileAccess& Other) {
    if (this != &Other) {
        // Each path gets its own Contents, so two names sharing one Contents become two
        // independent files in the copy, with bytes, flushed bytes and pending writes copied
        // alike.
        m_Names.clear();
        m_Handles.clear();
        for (const auto& [path, contents] : Other.m_Names) {
            m_Names[path] = std::make_shared<Contents>(*contents);
        }
    }
    return *this;
}

void MemoryFileAccess::SetFile(const std::string& Path, std::vector<std::byte> Bytes,
                               std::uint32_t Permissions) {
    // Live and flushed bytes are equal with nothing pending, so the file survives any power loss
    // as given. Replacing an existing path installs a new Contents; handles open on the old one
    // keep the old object.
    auto contents = std::make_shared<Contents>();
    contents->Flushed = Bytes;
    contents->Bytes = std::move(Bytes);
    contents->Permissions = Permissions;
    m_Names[Path] = std::move(contents);
}

std::optional<std::vector<std::byte>> MemoryFileAccess::File(const std::string& Path) const {
    const std::vector<std::byte>* bytes = View(Path);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return *bytes;
}

const std::vector<std::byte>* MemoryFileAccess::View(const std::string& Path) const {
    const auto found = m_Names.find(Path);
    // Returns the live bytes, including writes not yet flushed.
    return found == m_Names.end() ? nullptr : &found->second->Bytes;
}

std::optional<std::uint32_t> MemoryFileAccess::Permissions(const std::string& Path) const {
    const auto found = m_Names.find(Path);
    if (found == m_Names.end()) {
        return std::nullopt;
    }
    return found->second->Permissions;
}

std::vector<std::string> MemoryFileAccess::Paths() const {
    std::vector<std::string> paths;
    for (const auto& name : m_Names) {
        paths.push_back(name.first);
    }
    return paths;
}

// With up to CombinedWrites pending writes, each of the 2^n subsets is applied in write order over
// the flushed image: 3 writes give 8 images. Beyond that only prefixes are produced, the flushed
// image and then each successive write added: 6 writes give 7 images.
std::vector<std::vector<std::byte>> MemoryFileAccess::PossibleImages(const Contents& File) {
    std::vector<std::vector<std::byte>> images;
    const std::size_t pending = File.Pending.size();
    if (pending <= CombinedWrites) {
        for (std::size_t kept = 0; kept < (std::size_t{1} << pending); ++kept) {
            std::vector<std::byte> image = File.Flushed;
            for (std::size_t write = 0; write < pending; ++write) {
                // Bit `write` of `kept` decides whether that write reached the disk: mask 0b101
                // applies writes 0 and 2. Where kept writes overlap, the later one wins.
                if ((kept >> write & 1) != 0) {
                    Apply(image, File.Pending[write].Offset, File.Pending[write].Bytes);
                }
            }
            images.push_back(std::move(image));
        }
        return images;
    }
    std::vector<std::byte> image = File.Flushed;
    images.push_back(image);
    for (const PendingWrite& write : File.Pending) {
        Apply(image, write.Offset, write.Bytes);
        images.push_back(image);
    }
    return images;
}

// Starts from one copy and, file by file in path order, replaces every disk by one per image of
// that file, so the count is the product: files with 2 and 3 pending writes give 4 × 8 = 32 disks.
std::vector<MemoryFileAccess> MemoryFileAccess::AfterPowerLoss() const {
    std::vector<MemoryFileAccess> disks{*this};
    for (const auto& [path, contents] : m_Names) {
        const std::vector<std::vector<std::byte>> images = PossibleImages(*contents);
        std::vector<MemoryFileAccess> combined;
        for (const MemoryFileAccess& disk : disks) {
            for (const std::vector<std::byte>& image : images) {
                MemoryFileAccess next(disk);
                // SetFile marks the image flushed with nothing pending and keeps the original
                // permissions.
                next.SetFile(path, image, contents->Permissions);
                combined.push_back(std::move(next));
            }
        }
        disks = std::move(combined);
    }
    return disks;
}

// Linear search; nullptr for an unknown or closed handle, which callers turn into
// BadFileNameOrNumber.
MemoryFileAccess::OpenFile* MemoryFileAccess::Find(Handle File) {
    const auto found = std::find_if(m_Handles.begin(), m_Handles.end(),
                                    [&](const auto& Entry) { return Entry.first == File; });
    return found == m_Handles.end() ? nullptr : &found->second;
}

// The handle shares the Contents with the name. On a missing path File becomes NoHandle. The
// counter only grows, so closed handles are never reused.
std::int16_t MemoryFileAccess::Open(const std::string& Path, OpenFile How, Handle& File) {
    const auto found = m_Names.find(Path);
    if (found == m_Names.end()) {
        File = NoHandle;
        return Number::FileNotFound;
    }
    How.File = found->second;
    File = m_NextHandle++;
    m_Handles.emplace_back(File, std::move(How));
    return Number::None;
}

// Compares Contents identity, so locks through linked names conflict. Two shared locks coexist; an
// exclusive request conflicts with any lock, and any request conflicts with an exclusive one, even
// from the same caller, because each Lock opens a new handle.
bool MemoryFileAccess::LockConflicts(const Contents& File, LockKind Kind) const {
    return std::any_of(m_Handles.begin(), m_Handles.end(), [&](const auto& Entry) {
        const OpenFile& open = Entry.second;
        return open.File.get() == &File && open.Lock &&
               (Kind == LockKind::Exclusive || *open.Lock == LockKind::Exclusive);
    });
}

// Never fails: a missing path leaves Facts value-initialized and still returns None, so callers
// tell absence from Facts.Kind.
std::int16_t MemoryFileAccess::LookUp(const std::string& Path, FileFacts& Facts) {
    const auto found = m_Names.find(Path);
    Facts = {};
    if (found != m_Names.end()) {
        Facts.Kind = FileKind::RegularFile;
        Facts.Permissions = found->second->Permissions;
    }
    return Number::None;
}

std::int16_t MemoryFileAccess::OpenForRead(const std::string& Path, Handle& File) {
    return Open(Path, {}, File);
}

std::int16_t MemoryFileAccess::OpenForWrite(const std::string& Path, Handle& File) {
    // Creates an empty 0644 file when absent and never truncates an existing one.
    if (!m_Names.contains(Path)) {
        SetFile(Path, {});
    }
    return Open(Path, {.File = nullptr, .Writable = true, .Lock = std::nullopt}, File);
}

std::int16_t MemoryFileAccess::CreateNew(const std::string& Path, std::uint32_t Permissions,
                                         Handle& File) {
    if (m_Names.contains(Path)) {
        File = NoHandle;
        return Number::FileAlreadyExists;
    }
    // Zero permissions fall back to 0644.
    SetFile(Path, {}, Permissions != 0 ? Permissions : 0644);
    return Open(Path, {.File = nullptr, .Writable = true, .Lock = std::nullopt}, File);
}

std::int16_t MemoryFileAccess::Read(Handle File, std::int64_t Offset, std::span<std::byte> Bytes) {
    const OpenFile* open = Find(File);
    if (open == nullptr || Offset < 0) {
        return Number::BadFileNameOrNumber;
    }
    const std::vector<std::byte>& contents = open->File->Bytes;
    // The whole range must lie within the live bytes: 8 bytes at offset 4 of a 10-byte file fail
    // instead of returning 6.
    if (Offset + std::ssize(Bytes) > std::ssize(contents)) {
        return Number::InputPastEndOfFile;
    }
    std::copy_n(contents.begin() + Offset, Bytes.size(), Bytes.begin());
    return Number::None;
}

std::int16_t MemoryFileAccess::Write(Handle File, std::int64_t Offset,
                                     std::span<const std::byte> Bytes) {
    OpenFile* open = Find(File);
    if (open == nullptr || !open->Writable || Offset < 0) {
        return Number::BadFileNameOrNumber;
    }
    const std::int64_t end = Offset + std::ssize(Bytes);
    // The end is checked, not the size: a write ending exactly at 16 MiB succeeds, one byte
    // further fails.
    if (end > Capacity) {
        return Number::DiskFull;
    }
    Apply(open->File->Bytes, Offset, Bytes);
    // Read-only handles were rejected above; the record keeps its own copy of the data for
    // PossibleImages.
    open->File->Pending.push_back({Offset, {Bytes.begin(), Bytes.end()}});
    return Number::None;
}

std::int16_t MemoryFileAccess::Flush(Handle File) {
    OpenFile* open = Find(File);
    if (open == nullptr) {
        return Number::BadFileNameOrNumber;
    }
    // Pending records belong to Contents, not the handle, so this commits writes made through
    // every handle on the file.
    open->File->Flushed = open->File->Bytes;
    open->File->Pending.clear();
    return Number::None;
}

std::int16_t MemoryFileAccess::Close(Handle File) {
    // Handles are unique, so 1 means closed and 0 an unknown handle. Closing does not flush, and
    // any lock the handle held goes with it.
    return std::erase_if(m_Handles, [&](const auto& Entry) { return Entry.first == File; }) == 1
               ? Number::None
               : Number::BadFileNameOrNumber;
}

std::int16_t MemoryFileAccess::Delete(const std::string& Path) {
    // Only the name goes; open handles keep the Contents alive.
    return m_Names.erase(Path) == 1 ? Number::None : Number::FileNotFound;
}

std::int16_t MemoryFileAccess::Rename(const std::string& From, const std::string& To) {
    const auto found = m_Names.find(From);
    if (found == m_Names.end()) {
        return Number::FileNotFound;
    }
    // The pointer is taken before the erase so the Contents outlives the entry; an existing To is
    // replaced.
    std::shared_ptr<Contents> contents = found->second;
    m_Names.erase(found);
    m_Names[To] = std::move(contents);
    return Number::None;
}

std::int16_t MemoryFileAccess::RenameIfAbsent(const std::string& From, const std::string& To) {
    // A present To wins over a missing From; otherwise Rename reports FileNotFound.
    if (m_Names.contains(To)) {
        return Number::FileAlreadyExists;
    }
    return Rename(From, To);
}

std::int16_t MemoryFileAccess::LinkIfAbsent(const std::string& From, const std::string& To) {
    const auto found = m_Names.find(From);
    if (found == m_Names.end()) {
        return Number::FileNotFound;
    }
    if (m_Names.contains(To)) {
        return Number::FileAlreadyExists;
    }
    // Both names now share one Contents, so a write through either shows under both.
    m_Names[To] = found->second;
    return Number::None;
}

std::int16_t MemoryFileAccess::Lock(const std::string& Path, LockKind Kind, Handle& File) {
    const auto found = m_Names.find(Path);
    if (found == m_Names.end()) {
        File = NoHandle;
        return Number::FileNotFound;
    }
    if (LockConflicts(*found->second, Kind)) {
        File = NoHandle;
        return Number::FileAlreadyOpen;
    }
    // Exclusive locks get a writable handle, shared ones a read-only handle.
    return Open(Path, {.File = nullptr, .Writable = Kind == LockKind::Exclusive, .Lock = Kind},
                File);
}
