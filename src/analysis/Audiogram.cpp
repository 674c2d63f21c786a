// The expected audiogram: every test of both ears, with the masking each one needs.
#include "analysis/Expected.h"

#include "patient/modSim.h"

#include <algorithm>
#include <array>

namespace Expected {

namespace {

// The order here sets the order of each ear's points: earphone, then insert, then bone.
constexpr std::array<Transducer, 3> Transducers{Transducer::Earphone, Transducer::Insert,
                                                Transducer::Bone};
// Bone vibrators are not calibrated above this frequency.
constexpr std::int16_t HighestBoneFrequency = 4000;

} // namespace

// Keeps the grid's frequency order; for bone, it drops the frequencies above 4000 Hz.
std::vector<std::int16_t> AudiogramFrequencies(Transducer Kind) {
    std::vector<std::int16_t> frequencies;
    for (std::int16_t index = 0; index < modSim::GridSize; ++index) {
        const std::int16_t frequency = modSim::IndexToFrequency(index);
        if (Kind != Transducer::Bone || frequency <= HighestBoneFrequency) {
            frequencies.push_back(frequency);
        }
    }
    return frequencies;
}

// Linear search over Points that returns a pointer into Points, or null when no point matches; the
// pointer is valid only while Points is unchanged.
const TestPoint* AudiogramData::Find(::Ear Ear, Transducer Kind,
                                     std::int16_t Frequency) const {
    const auto found = std::find_if(Points.begin(), Points.end(), [&](const TestPoint& Point) {
        return Point.Ear == Ear && Point.Transducer == Kind && Point.Frequency == Frequency;
    });
    return found == Points.end() ? nullptr : &*found;
}

// Masking is needed when the unmasked answer differs from the ear's own threshold (a level against
// none also differs), or when a tone was heard by the other side.
bool MaskingNeeded(::Ear Ear, const Threshold& Unmasked,
                   const std::optional<std::int16_t>& EarThreshold) {
    const bool crossHeard = Unmasked.Level && Unmasked.SideHeard != Ear;
    return Unmasked.Level != EarThreshold || crossHeard;
}

// Masking is computed only for points that need it; all other points keep nullopt.
AudiogramData Audiogram(const Patient& Source, std::int16_t Step) {
    AudiogramData audiogram{Step, {}};
    for (const ::Ear ear : BothEars) {
        for (const Transducer kind : Transducers) {
            for (const std::int16_t frequency : AudiogramFrequencies(kind)) {
                TestPoint point{ear,
                                kind,
                                frequency,
                                Unmasked(Source, ear, kind, frequency, Step),
                                EarThreshold(Source, ear, kind, frequency, Step),
                                false,
                                std::nullopt};
                // This must come after construction, because it reads the Unmasked and
                // EarThreshold values just stored.
                point.MaskingNeeded = MaskingNeeded(ear, point.Unmasked, point.EarThreshold);
                if (point.MaskingNeeded) {
                    point.Masking = Masking(Source, ear, kind, frequency, Step);
                }
                audiogram.Points.push_back(std::move(point));
            }
        }
    }
    return audiogram;
}

} // namespace Expected
