/*
 * StengerWord indexes by the enum's value, so its words follow None, Negative, Positive; SpentText
 * rounds to whole seconds.
 */
#include "classroom/GradeRow.h"

std::string_view StengerWord(StengerOutcome Outcome) {
    static constexpr std::string_view Words[] = {"none", "negative", "positive"};
    return Words[static_cast<std::size_t>(Outcome)];
}

std::string SpentText(std::int64_t Milliseconds) {
    const std::int64_t seconds = (Milliseconds + 500) / 1000;
    const std::string rest = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + (rest.size() == 1 ? ":0" : ":") + rest;
}
