/*
 * Looks up rows of the Profiles table by enum value or by file id, each with a linear search.
 */
#include "cases/Profiles.h"

#include <algorithm>

namespace Cases {

const ProfileName& NameOf(Profile Named) {
    // The result is dereferenced unchecked, so each Profile value needs a row.
    return *std::find_if(Profiles.begin(), Profiles.end(),
                         [Named](const ProfileName& P) { return P.Named == Named; });
}

std::optional<Profile> ProfileWithId(std::string_view Id) {
    const auto found = std::find_if(Profiles.begin(), Profiles.end(),
                                    [Id](const ProfileName& P) { return P.Id == Id; });
    return found == Profiles.end() ? std::nullopt : std::optional(found->Named);
}

} // namespace Cases
