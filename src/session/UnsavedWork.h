#pragma once

#include "session/SessionRecord.h"

#include <cstddef>
#include <string>

// What a running session holds that no file has yet: the presentations, audiogram changes and
// Stenger tests since the session began or was last saved. Patient changes and switched options
// alone are not work to lose.
struct UnsavedWork {
    std::size_t Presentations = 0;
    std::size_t AudiogramChanges = 0;
    std::size_t StengerTests = 0;

    bool Any() const { return Presentations + AudiogramChanges + StengerTests > 0; }
    // "12 presentations, 1 audiogram change and 1 Stenger test"; empty when there is none.
    std::string Describe() const;
};

// Where a session was last saved, to tell what came after it.
class SaveMark {
public:
    // Everything in Session is saved (or was never there: a new session).
    void Saved(const SessionRecord& Session);
    UnsavedWork Since(const SessionRecord& Session) const;

private:
    std::size_t m_LogEntries = 0;
    std::size_t m_StengerTests = 0;
};
