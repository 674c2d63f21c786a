#pragma once

// The name under which a patient marked deleted reads from a database file, and so the text of
// its entry in the patient list.
inline constexpr const char* DeletedPatientName = "<deleted patient>";
