/*
 * Counts what a session has gained since its last save and phrases it for the user. SaveMark keeps
 * the log and Stenger sizes at the save, and Since counts what lies past them.
 */
#include "session/UnsavedWork.h"

#include <algorithm>
#include <vector>

namespace {

std::string Counted(std::size_t Count, const std::string& One) {
    // Adds an s for every count but 1: 12 gives "12 presentations" and 1 gives "1 presentation".
    return std::to_string(Count) + " " + One + (Count == 1 ? "" : "s");
}

} // namespace

std::string UnsavedWork::Describe() const {
    std::vector<std::string> parts;
    if (Presentations > 0) {
        parts.push_back(Counted(Presentations, "presentation"));
    }
    if (AudiogramChanges > 0) {
        parts.push_back(Counted(AudiogramChanges, "audiogram change"));
    }
    if (StengerTests > 0) {
        parts.push_back(Counted(StengerTests, "Stenger test"));
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Joins with commas and puts "and" before the last part: three parts give "a, b and c",
        // and two give "a and b".
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return text;
}

void SaveMark::Saved(const SessionRecord& Session) {
    m_LogEntries = Session.Log.size();
    m_StengerTests = Session.StengerTests.size();
}

UnsavedWork SaveMark::Since(const SessionRecord& Session) const {
    UnsavedWork work;
    for (std::size_t i = m_LogEntries; i < Session.Log.size(); ++i) {
        const LogEvent& what = Session.Log[i].What;
        work.Presentations += std::holds_alternative<LogEntries::Presented>(what);
        work.AudiogramChanges += std::holds_alternative<LogEntries::AudiogramChange>(what);
    }
    // min keeps the unsigned subtraction from wrapping when the session holds fewer tests than
    // were marked.
    work.StengerTests = Session.StengerTests.size() - std::min(m_StengerTests, Session.StengerTests.size());
    return work;
}
