#include "session/HandIn.h"

#include "database/FileAccess.h"
#include "database/FileErrorNumbers.h"
#include "session/SessionFile.h"
#include "session/SessionJson.h"

#include <cstdio>
#include <random>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace HandIn {
namespace {

namespace Number = FileErrorNumbers;

// Enough for a class handing in the same patient again and again; past it something is wrong.
constexpr int MostNumbers = 999;

bool Refused(unsigned char Character) {
    return Character < 0x20 || Character == 0x7f ||
           std::string_view("/\\:*?\"<>|").find(static_cast<char>(Character)) !=
               std::string_view::npos;
}

// "<trainee>-<patient>-<code>" in characters every file system takes.
std::string StemOf(const SessionRecord& Session) {
    std::string stem = TraineeOf(Session) + "-" + Session.PatientName;
    if (Session.ExamCode) {
        stem += "-" + *Session.ExamCode;
    }
    for (char& c : stem) {
        if (Refused(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    // A name starting with a dot would be hidden from the tutor, as the parts being written are.
    if (stem.starts_with('.')) {
        stem.front() = '_';
    }
    return stem;
}

// "<name>.orviksession", or "<name>-<Number>.orviksession" from 2 on.
std::string Numbered(const std::string& Stem, int Number) {
    return (Number == 1 ? Stem : Stem + "-" + std::to_string(Number)) + "." +
           SessionFile::Extension;
}

// A name of this writer's own beside the hand-in, hidden from the file lists of the class: no
// other writer, on this machine or another, picks the same.
std::string PartName(const std::string& Name) {
    std::random_device source;
    char random[17];
    std::snprintf(random, sizeof random, "%08x%08x", source(), source());
    return "." + Name + "." + std::to_string(::getpid()) + "-" + random + ".part";
}

// Creates Path, which must not exist, with Bytes on the disk; a file it created and could not
// finish goes again.
std::int16_t WriteNew(FileAccess& Files, const std::string& Path, std::string_view Bytes) {
    FileAccess::Handle file = FileAccess::NoHandle;
    if (const std::int16_t error = Files.CreateNew(Path, 0, file)) {
        return error;
    }
    std::int16_t error = Files.Write(file, 0, std::as_bytes(std::span(Bytes.data(), Bytes.size())));
    if (error == Number::None) {
        error = Files.Flush(file);
    }
    const std::int16_t closed = Files.Close(file);
    if (error == Number::None) {
        error = closed;
    }
    if (error != Number::None) {
        Files.Delete(Path);
    }
    return error;
}

// The ways of putting the written part in place, from the best to the last resort. A link is
// exclusive wherever links exist, on NFS and SMB decided by the server; a rename without
// replacing is the next best; a file system with neither gets the file created exclusively and
// written in place, which a crash can leave partial.
enum class Way { Link, Rename, WriteInPlace };

class Placing {
public:
    Placing(FileAccess& Files, std::string Part, std::string_view Bytes)
        : m_Files(Files), m_Part(std::move(Part)), m_Bytes(Bytes) {}

    // Puts the hand-in under Target; FileAlreadyExists where Target is taken. A way the file
    // system does not offer gives way to the next.
    std::int16_t At(const std::string& Target) {
        for (;;) {
            const std::int16_t error = By(m_Way, Target);
            if (error != Number::FeatureUnavailable || m_Way == Way::WriteInPlace) {
                return error;
            }
            m_Way = m_Way == Way::Link ? Way::Rename : Way::WriteInPlace;
            if (m_Way == Way::WriteInPlace) {
                m_Files.Delete(m_Part);
            }
        }
    }

private:
    std::int16_t By(Way How, const std::string& Target) {
        switch (How) {
        case Way::Link: {
            const std::int16_t error = m_Files.LinkIfAbsent(m_Part, Target);
            if (error == Number::None) {
                m_Files.Delete(m_Part); // the hand-in is whole under Target already
            }
            return error;
        }
        case Way::Rename:
            return m_Files.RenameIfAbsent(m_Part, Target);
        case Way::WriteInPlace:
            return WriteNew(m_Files, Target, m_Bytes);
        }
        return Number::FeatureUnavailable;
    }

    FileAccess& m_Files;
    std::string m_Part;
    std::string_view m_Bytes;
    Way m_Way = Way::Link;
};

[[noreturn]] void Refuse(const std::filesystem::path& Folder, const std::string& Reason) {
    throw std::runtime_error("The hand-in cannot be written to the folder " + Folder.string() +
                             ": " + Reason + ".");
}

} // namespace

std::string FileName(const SessionRecord& Session) {
    return Numbered(StemOf(Session), 1);
}

std::filesystem::path Write(const std::filesystem::path& Folder, const SessionRecord& Session) {
    FileAccess& files = InstalledFileAccess();
    const std::string bytes = SessionJson::Write(Session);
    const std::string stem = StemOf(Session);
    const std::string name = Numbered(stem, 1);
    const std::string part = (Folder / PartName(name)).string();
    if (const std::int16_t error = WriteNew(files, part, bytes)) {
        Refuse(Folder, Number::Describe(error));
    }
    Placing placing(files, part, bytes);
    for (int number = 1; number <= MostNumbers; ++number) {
        const std::filesystem::path target = Folder / Numbered(stem, number);
        const std::int16_t error = placing.At(target.string());
        if (error == Number::None) {
            return target;
        }
        if (error != Number::FileAlreadyExists) {
            files.Delete(part);
            Refuse(Folder, Number::Describe(error));
        }
    }
    files.Delete(part);
    Refuse(Folder, "the names " + name + " to " + Numbered(stem, MostNumbers) + " are all taken");
}

} // namespace HandIn
