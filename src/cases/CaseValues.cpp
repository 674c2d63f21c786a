/*
 * Checks a case's values one at a time, returning each converted or throwing CaseFileError through
 * Fail with the place in the file put first. Whole numbers are range-checked by Within before they
 * are narrowed, so the casts to uint32_t and int16_t only ever see values that fit.
 */
#include "cases/CaseValues.h"

#include "cases/CaseFile.h"
#include "editor/PatientNameRules.h"

#include <limits>

namespace Cases::CaseValues {

namespace {

[[noreturn]] void Fail(const std::string& Where, const std::string& Why) {
    throw CaseFileError(Where + ": " + Why);
}

// Both bounds are inclusive, and an empty WholeNumber fails just as an out-of-range one does, so
// text that was not a whole number is refused with the same message.
bool Within(WholeNumber Value, long long Lowest, long long Highest) {
    return Value && *Value >= Lowest && *Value <= Highest;
}

} // namespace

std::string Name(const std::string& Text, const std::string& Where) {
    // A non-empty problem from PatientNameRules rejects the name. Otherwise the text is returned
    // unchanged.
    if (const std::string problem = PatientNameRules::Problem(Text); !problem.empty()) {
        Fail(Where, "the name: " + problem);
    }
    return Text;
}

Profile ProfileOf(const std::string& Id, const std::string& Where) {
    const std::optional<Profile> kind = ProfileWithId(Id);
    if (!kind) {
        Fail(Where, "no profile is called \"" + Id + "\"");
    }
    return *kind;
}

Difficulty DifficultyOf(const std::string& Name, const std::string& Where) {
    const std::optional<Difficulty> level = DifficultyNamed(Name);
    if (!level) {
        Fail(Where, "\"difficulty\" must be \"Low\", \"Medium\" or \"High\"");
    }
    return *level;
}

std::uint32_t Seed(WholeNumber Value, const std::string& Where) {
    // For example, 4294967295 passes, while 4294967296 and -1 both fail.
    if (!Within(Value, 0, std::numeric_limits<std::uint32_t>::max())) {
        Fail(Where, "\"seed\" must be a whole number from 0 to 4294967295");
    }
    return static_cast<std::uint32_t>(*Value);
}

Threshold Level(WholeNumber Value, const std::string& Where) {
    // Both -100 and 200 pass, and every accepted value fits int16_t.
    if (!Within(Value, -100, 200)) {
        Fail(Where, "a threshold is a whole number of dB or \"NR\"");
    }
    return Threshold::At(static_cast<std::int16_t>(*Value));
}

std::int16_t NonOrganic(WholeNumber Value, const std::string& Where) {
    if (!Within(Value, 0, 100)) {
        Fail(Where, "\"non_organic\" must be a whole number of dB from 0 to 100");
    }
    return static_cast<std::int16_t>(*Value);
}

} // namespace Cases::CaseValues
