/*
 * Finds a control by a linear scan for exact name and index, where the first match wins, and
 * builds the message for a bad option index.
 */
#include "base/ControlState.h"

#include <stdexcept>

const ControlState* ControlList::Find(std::string_view Name, std::int16_t Index) const {
    for (const ControlEntry& entry : m_Entries) {
        if (entry.Name == Name && entry.Index == Index) {
            return entry.State;
        }
    }
    return nullptr;
}

void ThrowOptionIndexError(std::size_t Count, std::int16_t Index) {
    throw std::out_of_range("option " + std::to_string(Index) + " of an array of " +
                            std::to_string(Count));
}
