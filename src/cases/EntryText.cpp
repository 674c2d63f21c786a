/*
 * Converts between what the tutor types and threshold, seed and difficulty values. Input is first
 * trimmed of surrounding whitespace and then parsed whole with std::from_chars, so a partial
 * number is refused rather than cut short.
 */
#include "cases/EntryText.h"

#include <cctype>
#include <charconv>

namespace Cases {

namespace {

std::string_view Trimmed(std::string_view Text) {
    const auto blank = [](char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; };
    while (!Text.empty() && blank(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && blank(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

// The whole text as a number of type T, or nothing.
template <typename T> std::optional<T> WholeNumber(std::string_view Text) {
    T value{};
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    // For "60x", from_chars reads 60 but stops at 'x', so the text is refused. A value too large
    // for T, such as "40000" read as int16_t, gives an error and is also refused.
    if (Text.empty() || error != std::errc() || end != Text.data() + Text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string ThresholdText(const Threshold& Shown) {
    return Shown.Level ? std::to_string(*Shown.Level) : "NR";
}

std::optional<Threshold> ReadThreshold(std::string_view Text) {
    const std::string_view text = Trimmed(Text);
    // NR matches in any letter case, so "nr", "Nr" and " NR " all give no response.
    if (text.size() == 2 && std::toupper(static_cast<unsigned char>(text[0])) == 'N' &&
        std::toupper(static_cast<unsigned char>(text[1])) == 'R') {
        return Threshold::NoResponse();
    }
    // Leading minus signs are read, as in "-10", but from_chars takes no leading '+'.
    if (const auto level = WholeNumber<std::int16_t>(text)) {
        return Threshold::At(*level);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ReadSeed(std::string_view Text) {
    // from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of wrapping
    // round.
    return WholeNumber<std::uint32_t>(Trimmed(Text));
}

std::vector<std::string> DifficultyEntries() {
    std::vector<std::string> entries;
    // List index 0, 1 and 2 give Low, Medium and High, so a list index can be cast straight to
    // Difficulty.
    for (const Difficulty level : {Difficulty::Low, Difficulty::Medium, Difficulty::High}) {
        entries.emplace_back(DifficultyName(level));
    }
    return entries;
}

} // namespace Cases
