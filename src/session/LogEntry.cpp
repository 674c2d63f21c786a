/*
 * Derives two facts about a presentation from its own fields: how long the button was held, and
 * whether noise masked the opposite ear.
 */
#include "session/LogEntry.h"

namespace LogEntries {

std::optional<std::int64_t> Presented::Duration(std::int64_t Start) const {
    if (!End) {
        return std::nullopt;
    }
    return *End - Start;
}

bool Presented::MaskedOtherEar() const {
    return Console.NoiseSounding() && Console.Channel2.Ear != Console.Channel1.Ear;
}

} // namespace LogEntries
