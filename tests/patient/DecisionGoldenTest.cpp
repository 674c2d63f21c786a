// The decisions must stay exactly what they were before they were made fast. The fast and the
// plain evaluation share their low-level steps, so comparing the two cannot see a change to one
// of those; a fingerprint of every outcome over a seeded sample, recorded from the program as it
// was before any of its decision shortcuts, can.
#include "DecisionSamples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using namespace DecisionSamples;

// FNV-1a over the outcomes' fields, in a fixed order and width.
class Fingerprint {
public:
    void Add(const Outcome& O) {
        AddBytes(O.Responds);
        AddBytes(O.ProbabilityBits);
        AddBytes(O.SideHeard);
        AddBytes(O.MaskerLeft);
        AddBytes(O.MaskerRight);
        AddBytes(O.Draws);
        // Whether it failed, not how it said so: the errors of a logarithm out of its domain
        // were given clearer types and messages since, which the identity test compares.
        AddBytes(!O.Error.empty());
    }
    std::uint64_t Value() const { return m_Hash; }

private:
    template <typename T> void AddBytes(T Value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &Value, sizeof(T));
        for (const unsigned char byte : bytes) {
            m_Hash = (m_Hash ^ byte) * 0x100000001b3u;
        }
    }
    std::uint64_t m_Hash = 0xcbf29ce484222325u;
};

std::uint64_t FingerprintOfDecisions(bool Extreme, int Patients, int StimuliPerPatient) {
    SampleMaker maker(Extreme ? 7101u : 7100u);
    Fingerprint fingerprint;
    for (int p = 0; p < Patients; ++p) {
        Patient patient = maker.MakePatient(Extreme);
        CountingRandom random(static_cast<std::uint32_t>(p));
        patient.UseRandomSource(random);
        for (int s = 0; s < StimuliPerPatient; ++s) {
            const StimulusState stimulus = maker.MakeStimulus(Extreme);
            const bool ascending = maker.Chance(0.5);
            const bool masker = maker.Chance(0.2);
            fingerprint.Add(Respond(patient, random,
                                    masker ? &Patient::GetMaskerResponse
                                           : &Patient::GetSignalResponse,
                                    stimulus, ascending));
        }
    }
    return fingerprint.Value();
}

TEST(DecisionGolden, UsualPatientsAndStimuliDecideAsTheyAlwaysDid) {
    EXPECT_EQ(FingerprintOfDecisions(false, 200, 1000), 0xd90bd9fe70abcda8u);
}

TEST(DecisionGolden, ExtremeParametersAndLevelsDecideAndFailAsTheyAlwaysDid) {
    EXPECT_EQ(FingerprintOfDecisions(true, 300, 400), 0x0920471df75f2d66u);
}

} // namespace
