/*
 * Maps ears and transducers to the words files use, and back. A word's position in its list is its
 * value: ear words go through EarOf, and transducer positions are cast straight to
 * Expected::Transducer, so the list order must match the enum order.
 */
#include "audiogram/AudiogramNames.h"

#include <array>

namespace AudiogramNames {

namespace {

constexpr std::array<std::string_view, 2> EarWords{"left", "right"};
constexpr std::array<std::string_view, 3> TransducerWords{"earphone", "insert", "bone"};

template <std::size_t Count>
std::optional<std::int16_t> IndexOf(const std::array<std::string_view, Count>& Words,
                                    std::string_view Word) {
    // Matching is exact and case-sensitive, so "Left" or "left " gives empty.
    for (std::size_t i = 0; i < Count; ++i) {
        if (Words[i] == Word) {
            return static_cast<std::int16_t>(i);
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view Transducer(Expected::Transducer Transducer) {
    // at() throws out_of_range for a transducer value beyond the three words.
    return TransducerWords.at(static_cast<std::size_t>(Transducer));
}

std::optional<::Ear> EarNamed(std::string_view Word) {
    const std::optional<std::int16_t> index = IndexOf(EarWords, Word);
    if (!index) {
        return std::nullopt;
    }
    return EarOf(*index);
}

std::optional<Expected::Transducer> TransducerNamed(std::string_view Word) {
    const std::optional<std::int16_t> index = IndexOf(TransducerWords, Word);
    if (!index) {
        return std::nullopt;
    }
    return static_cast<Expected::Transducer>(*index);
}

} // namespace AudiogramNames
