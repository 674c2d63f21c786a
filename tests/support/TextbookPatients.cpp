/*
 * Builds the fixed list of textbook patients once and looks them up by name. Every patient except
 * NewPatient comes from Shaped, which sets both cochlear thresholds to 5 dB at each grid index and
 * then lets a lambda change that patient's parameters at the same index. PrintTo gives gtest the
 * patient's name in place of a dump of its bytes.
 */
#include "TextbookPatients.h"

#include "patient/modSim.h"

#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

constexpr Ear Left = Ear::Left; // the better ear of every patient

// A patient with Shape applied at every grid frequency, given by its index, over ears whose
// cochleas hear from 5 dB.
Patient Shaped(const std::function<void(Patient&, std::int16_t)>& Shape) {
    Patient patient;
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        patient.SetLabsThreshSignal(index, 5);
        patient.SetRabsThreshSignal(index, 5);
        // Shape runs after the two defaults, so its setters override them; for example,
        // RightSensorineural60 leaves the left ear at 5 dB and raises the right to 55 dB.
        Shape(patient, index);
    }
    return patient;
}

std::vector<TextbookPatient> Make() {
    // Cochlear thresholds of the sloping loss at 250 to 8000 Hz: 750, 3000 and 6000 Hz due.
    constexpr std::array<std::int16_t, modSim::GridSize> sloping{5, 5, 25, 25, 35, 45, 55, 65};
    return {
        {"NewPatient", Left, false, Patient()},
        {"NormalHearing", Left, false, Shaped([](Patient&, std::int16_t) {})},
        {"RightSensorineural60", Left, false,
         Shaped([](Patient& P, std::int16_t K) { P.SetRabsThreshSignal(K, 55); })},
        {"RightConductive40", Left, false,
         Shaped([](Patient& P, std::int16_t K) {
             P.SetRearphoneToR(K, 40);
             P.SetRinsertToR(K, 40);
         })},
        {"BilateralConductiveDilemma", Left, false,
         Shaped([](Patient& P, std::int16_t K) {
             P.SetRearphoneToR(K, 50);
             P.SetRinsertToR(K, 50);
             P.SetLearphoneToL(K, 50);
             P.SetLinsertToL(K, 50);
         })},
        {"DeadRightEar", Left, false,
         Shaped([](Patient& P, std::int16_t K) { P.SetRabsThreshSignal(K, 130); })},
        {"RightNonOrganic40", Left, true,
         Shaped([](Patient& P, std::int16_t K) {
             P.SetRearphoneNOHL(K, 40);
             P.SetRboneNOHL(K, 40);
         })},
        {"BilateralSloping", Left, false,
         Shaped([&](Patient& P, std::int16_t K) {
             // sloping is captured by reference; this is safe because Shaped calls the lambda
             // before Make returns.
             P.SetLabsThreshSignal(K, sloping[static_cast<std::size_t>(K)]);
             P.SetRabsThreshSignal(K, sloping[static_cast<std::size_t>(K)]);
         })},
    };
}

} // namespace

const std::vector<TextbookPatient>& TextbookPatients() {
    // A function-local static is built on the first call only, and that initialisation is
    // thread-safe. Later calls return the same vector, so references handed out by
    // TextbookPatientNamed stay valid.
    static const std::vector<TextbookPatient> patients = Make();
    return patients;
}

const TextbookPatient& TextbookPatientNamed(const char* Name) {
    for (const TextbookPatient& patient : TextbookPatients()) {
        // Names are compared by content. An unknown name throws invalid_argument carrying that
        // name.
        if (std::strcmp(patient.Name, Name) == 0) {
            return patient;
        }
    }
    throw std::invalid_argument(std::string("no textbook patient ") + Name);
}

void PrintTo(const TextbookPatient& Patient, std::ostream* Out) {
    *Out << Patient.Name;
}
