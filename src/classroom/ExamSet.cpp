/*
 * Names the three Asks levels and turns each patient entry of an exam set into a Patient, found
 * either in a patient database or built from a case. Relative database and hand-in paths are taken
 * from the exam file's folder. Each failure throws ExamSetError, naming the patient by its 1-based
 * number in the set.
 */
#include "classroom/ExamSet.h"

#include "session/DatabasePatients.h"

#include <array>

namespace Classroom {

namespace {

struct AsksName {
    Asks Wanted;
    std::string_view Id;
    std::string_view Text;
};

// NameOf indexes this array by the Asks value, so the rows must keep the enum's order: Air,
// AirAndBone, Masking at 0, 1, 2.
constexpr std::array<AsksName, 3> AsksNames{{
    {Asks::Air, "air", "Air conduction only"},
    {Asks::AirAndBone, "air-and-bone", "Air and bone conduction"},
    {Asks::Masking, "masking", "Air and bone, with masking where needed"},
}};

const AsksName& NameOf(Asks Wanted) {
    return AsksNames[static_cast<std::size_t>(Wanted)];
}

std::filesystem::path FolderOf(const std::filesystem::path& ExamFile) {
    // std::filesystem::absolute resolves a relative exam path against the current working
    // directory.
    return std::filesystem::absolute(ExamFile).parent_path();
}

std::filesystem::path Beside(const std::filesystem::path& ExamFile, const std::string& Written) {
    const std::filesystem::path path(Written);
    // An absolute Written path is kept as it is. A relative one, such as "pts/a.db" beside
    // "/exams/set.json", becomes "/exams/pts/a.db".
    return path.is_absolute() ? path : FolderOf(ExamFile) / path;
}

Patient FromDatabase(const DatabaseEntry& Entry, const std::string& Which,
                     const std::filesystem::path& ExamFile) {
    const std::filesystem::path database = Beside(ExamFile, Entry.Database);
    std::optional<Patient> found =
        DatabasePatients::Find(database.string(), Entry.Name, Entry.CheckNumber);
    // The message gives the resolved database path, so a wrong relative path shows up in it.
    if (!found) {
        throw ExamSetError(Which + ": no patient \"" + Entry.Name + "\" with check number " +
                           std::to_string(Entry.CheckNumber) + " in " + database.string());
    }
    return *found;
}

Patient FromCase(const Cases::Case& Described, const std::string& Which) {
    Cases::Built built = Cases::BuildCase(Described);
    if (!built.Made) {
        throw ExamSetError(Which + ": the case \"" + Described.Name +
                           "\" cannot be built: " + Cases::Describe(built.Refusals.front()));
    }
    return *built.Made;
}

} // namespace

std::string_view AsksId(Asks Wanted) {
    return NameOf(Wanted).Id;
}

std::optional<Asks> AsksOfId(std::string_view Id) {
    for (const AsksName& name : AsksNames) {
        if (name.Id == Id) {
            return name.Wanted;
        }
    }
    return std::nullopt;
}

std::string_view AsksText(Asks Wanted) {
    return NameOf(Wanted).Text;
}

std::filesystem::path HandInFolder(const ExamSet& Set, const std::filesystem::path& ExamFile) {
    // Without a HandIn entry, hand-ins go to the exam file's own folder.
    return Set.HandIn ? Beside(ExamFile, *Set.HandIn) : FolderOf(ExamFile);
}

Patient Resolve(const ExamPatient& Entry, std::size_t Number,
                const std::filesystem::path& ExamFile) {
    // Number counts from 1, as ResolveAll passes k + 1, so the first entry is "patient 1".
    const std::string which = "patient " + std::to_string(Number);
    if (const auto* entry = std::get_if<DatabaseEntry>(&Entry.Source)) {
        return FromDatabase(*entry, which, ExamFile);
    }
    // Any source that is not a DatabaseEntry is taken as a case.
    return FromCase(std::get<Cases::Case>(Entry.Source), which);
}

std::vector<Patient> ResolveAll(const ExamSet& Set, const std::filesystem::path& ExamFile) {
    std::vector<Patient> patients;
    for (std::size_t k = 0; k < Set.Patients.size(); ++k) {
        // The first entry that fails throws out of the loop, so patients are returned only when
        // every entry resolves.
        patients.push_back(Resolve(Set.Patients[k], k + 1, ExamFile));
    }
    return patients;
}

} // namespace Classroom
