#pragma once

#include "analysis/Expected.h"
#include "cases/CaseTarget.h"
#include "patient/Patient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The case builder: a complete patient whose expected audiogram is a target audiogram.
//
// The target's thresholds become the ear thresholds the patient shows through earphones, inserts
// and the bone vibrator (Expected::EarThreshold in 5-dB steps), exactly. The rest is chosen as a
// clinician would expect it: the cochlea at the bone threshold and the air-bone gap as the
// conductive part of both air transducers; interaural attenuation in the published ranges, rising
// with frequency (earphones 42-62 dB, inserts 57-77 dB, bone 2-12 dB) and never beyond the shadow
// attenuation a clinician allows for, so that an organic loss shows its shadow curve where the
// rule book looks for it; the program's standard central and effective masking; the psychometric
// width and the ascending/descending difference of the difficulty, which also sets how slowly the
// patient answers. A feigned part is the patient's non-organic loss, through air and bone alike.
// The seed chooses the attenuations: the same target and seed give the same patient.
//
// Every value lies in the patient editor's ranges (inserts' attenuation is capped at its 80 dB).
// A point the model cannot show is refused with its reason, and no patient is made.
namespace Cases {

struct Refusal {
    Ear Side;
    Conduction Kind;
    std::int16_t Frequency;
    std::string Why;

    bool operator==(const Refusal&) const = default;
};

// "Right bone, 2000 Hz: the bone threshold lies above the air threshold".
std::string Describe(const Refusal& Refused);

// The unmasked thresholds a trainee meets, by ear (Index), transducer and grid index: the better
// of the test ear and the other cochlea across the head, with the non-organic loss of the side
// that hears.
using UnmaskedAudiogram = std::array<std::array<PerFrequency<Threshold>, 3>, 2>;

struct Built {
    std::optional<Patient> Made; // empty when anything is refused
    std::vector<Refusal> Refusals;
    UnmaskedAudiogram Unmasked{};

    const Threshold& UnmaskedAt(Ear Side, Expected::Transducer Kind, std::size_t Index) const {
        return Unmasked[static_cast<std::size_t>(::Index(Side))][static_cast<std::size_t>(Kind)]
                       [Index];
    }
};

// The patient has the default name and no comments; its difficulty level is the target's.
Built Build(const Target& Wanted, std::uint32_t Seed);

} // namespace Cases
