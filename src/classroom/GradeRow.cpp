#include "classroom/GradeRow.h"

std::string_view StengerWord(StengerOutcome Outcome) {
    static constexpr std::string_view Words[] = {"none", "negative", "positive"};
    return Words[static_cast<std::size_t>(Outcome)];
}
