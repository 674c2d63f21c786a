#pragma once

#include "analysis/Vocabulary.h"
#include "patient/Patient.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

// The patients a textbook test is tried on, each with what its case history tells the tester.
struct TextbookPatient {
    const char* Name;
    Ear BetterEar;
    bool NonOrganic = false;  // a Stenger test is due and comes out positive
    Patient Tested;
};

// A new patient as the program makes it; normal hearing; a 60 dB sensorineural loss on the right; a 40 dB conductive loss on the right;
// a 50 dB conductive loss on both ears, a masking dilemma; a dead right ear; 40 dB of non-organic
// loss on the right; and a loss sloping on both ears, which calls for the half octaves.
const std::vector<TextbookPatient>& TextbookPatients();
const TextbookPatient& TextbookPatientNamed(const char* Name);

// Test listings name a patient, not its bytes.
void PrintTo(const TextbookPatient& Patient, std::ostream* Out);
