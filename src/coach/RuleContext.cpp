/*
 * Looks up store entries for rules through the log and builds the short phrases that advice
 * sentences share.
 */
#include "coach/RuleContext.h"

#include "audiogram/AudiogramNames.h"

std::size_t RuleContext::StoredAt(const AudiogramPoint& Point) const {
    // A point that no log entry stored maps to Log.size(), one past the last entry.
    return ProcedureLog::StoreEntry(Log, Point).value_or(Log.size());
}

namespace AdviceText {

std::string Db(int Level) {
    return std::to_string(Level) + " dB";
}

std::string Hz(std::int16_t Frequency) {
    return std::to_string(Frequency) + " Hz";
}

std::string Place(::Ear Ear, Conduction Kind, std::int16_t Frequency) {
    return std::string(EarName(Ear)) + (Kind == Conduction::Air ? " air " : " bone ") +
           Hz(Frequency);
}

} // namespace AdviceText
