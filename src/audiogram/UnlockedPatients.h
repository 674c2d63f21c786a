#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

class Patient;

// The password-protected patients whose parameters were shown in the patient editor during this
// run, known by name and check number. Only for those may a check show what the patient should
// show: for any other protected patient that would give the answers away.
class UnlockedPatients {
public:
    // Notes a patient whose parameters the editor shows; unprotected patients need no note.
    void Add(const Patient& Shown);
    // Whether the expected values of Tested may be shown.
    bool ValuesMayShow(const Patient& Tested) const;

private:
    std::set<std::pair<std::string, std::int32_t>> m_Unlocked;
};
