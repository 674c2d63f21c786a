// What a stored point is graded against, and why it is not correct.
#include "rulebook/RuleBook.h"

#include <cstdlib>

namespace RuleBook {

namespace {

std::string Db(int Level) {
    return std::to_string(Level) + " dB";
}

} // namespace

// Checks run in a fixed order: missing masking first, then a stored no-response, then a response
// where nothing answers, then the distance. Example: Level 45 against a Should.Level of 38 is 7 dB
// off, past CorrectWithin (5) but within CloseWithin (10), so Close.
Graded GradePoint(std::int16_t Level, bool Responded, bool Masked, const Reference& Should,
                  bool ShowValues) {
    // Masking outranks the level, so an unmasked point where masking is needed is never graded by
    // its distance, even when the value matches.
    if (Should.MaskingNeeded && !Masked) {
        if (Should.Dilemma) {
            return {Grade::Dilemma, "a masking dilemma: the noise needed crosses to the ear "
                                    "under test, so no masking finds its threshold"};
        }
        return {Grade::MaskingNeeded, "the other ear could answer here: mask it"};
    }
    // The number is shown only when ShowValues is set and a Level exists; otherwise the message
    // stays general.
    const std::string answers =
        Should.Level && ShowValues ? "the ear answers at " + Db(*Should.Level)
                                   : std::string("the ear answers below the audiometer's maximum");
    if (!Responded) {
        if (Should.Level) {
            return {Grade::Wrong, answers};
        }
        // A no-response stored at or above Maximum is correct; only one stored below it is wrong.
        if (Level < Should.Maximum) {
            return {Grade::Wrong, "no response belongs at the audiometer's maximum, " +
                                      Db(Should.Maximum) + ": stored below it"};
        }
        return {Grade::Correct, {}};
    }
    if (!Should.Level) {
        return {Grade::Wrong, "the ear gives no answer up to the audiometer's maximum, " +
                                  Db(Should.Maximum)};
    }
    const int distance = std::abs(Level - *Should.Level);
    if (distance <= CorrectWithin) {
        return {Grade::Correct, {}};
    }
    // Here the point was masked or needed no masking; in a dilemma a miss beyond CorrectWithin is
    // marked Dilemma rather than Close or Wrong.
    if (Should.Dilemma) {
        return {Grade::Dilemma, "a masking dilemma: the noise needed crosses to the ear under "
                                "test, so no masking finds its threshold"};
    }
    return {distance <= CloseWithin ? Grade::Close : Grade::Wrong, answers};
}

} // namespace RuleBook
