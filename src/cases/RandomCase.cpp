// Random cases: each profile is a typical audiogram, moved as a whole and point by point by the
// seed within what the profile allows.
#include "cases/RandomCase.h"

#include <algorithm>
#include <random>

namespace Cases {

namespace {

using Curve = PerFrequency<std::int16_t>; // 250 to 8000 Hz

constexpr std::int16_t NoResponseLevel = 125; // a curve level above the air maximum

// The typical curves the profiles are drawn from.
constexpr Curve Normal{5, 5, 5, 5, 5, 5, 10, 10};
constexpr Curve MildAgeing{15, 15, 20, 25, 30, 35, 45, 50};
constexpr Curve SteepAgeing{25, 30, 40, 55, 60, 70, 80, 85};
constexpr Curve NoiseNotch{10, 10, 10, 20, 35, 50, 30, 20};
constexpr Curve Moderate{50, 50, 55, 55, 60, 60, 65, 65};
constexpr Curve Dead{NoResponseLevel, NoResponseLevel, NoResponseLevel, NoResponseLevel,
                     NoResponseLevel, NoResponseLevel, NoResponseLevel, NoResponseLevel};
constexpr Curve MiddleEarGap{35, 35, 30, 25, 25, 25, 30, 30};  // air-bone gaps
constexpr Curve StiffChainGap{45, 40, 35, 20, 30, 30, 30, 30}; // with the Carhart notch below
constexpr Curve CarhartNotch{0, 0, 5, 15, 5, 5, 0, 0};         // added to normal bone
constexpr Curve DilemmaGap{55, 55, 55, 55, 55, 55, 55, 55};
constexpr Curve MixedBone{30, 35, 40, 45, 45, 50, 55, 55};
constexpr Curve Rising{50, 45, 35, 20, 15, 15, 15, 15};
constexpr Curve Sudden{65, 70, 70, 75, 75, 80, 80, 85};
constexpr Curve CookieBite{15, 25, 40, 50, 45, 35, 25, 20};
constexpr Curve ReverseSlope{55, 50, 40, 30, 25, 20, 15, 15};
constexpr Curve SkiSlope{10, 10, 20, 60, 80, 90, 95, 100};
constexpr Curve AsymmetricHigh{0, 0, 5, 20, 25, 30, 30, 30}; // added to the poorer ear
constexpr Curve Flat{35, 35, 40, 40, 40, 45, 45, 45};

// The seed's draws, in the order the profiles make them.
class Draw {
public:
    explicit Draw(std::uint32_t Seed) : m_Engine(Seed) {}

    // A multiple of 5 from Low to High.
    std::int16_t Step(int Low, int High) {
        const auto steps = static_cast<std::uint32_t>((High - Low) / 5 + 1);
        return static_cast<std::int16_t>(Low + 5 * static_cast<int>(m_Engine() % steps));
    }
    Ear Side() { return m_Engine() % 2 == 0 ? Ear::Left : Ear::Right; }
    std::uint32_t Number(std::uint32_t Count) { return m_Engine() % Count; }

    // A curve moved by Shift as a whole and by up to 5 dB at each point.
    Curve Moved(const Curve& Typical, int Shift) {
        Curve moved{};
        for (std::size_t k = 0; k < moved.size(); ++k) {
            moved[k] = Typical[k] >= NoResponseLevel
                           ? NoResponseLevel
                           : static_cast<std::int16_t>(Typical[k] + Shift + Step(-5, 5));
        }
        return moved;
    }

private:
    std::mt19937 m_Engine;
};

Threshold Shown(int Level) {
    if (Level >= NoResponseLevel || Level > AirMaximum) {
        return Threshold::NoResponse();
    }
    return Threshold::At(static_cast<std::int16_t>(std::max(Level, -10)));
}

// An ear with air at Air and bone at Air less Gap (as air where there is no gap).
EarTarget Hearing(const Curve& Air, const Curve& Gap = {}) {
    EarTarget ear;
    for (std::size_t k = 0; k < Air.size(); ++k) {
        ear.Air[k] = Shown(Air[k]);
        if (Gap[k] > 0 && ear.Air[k].Level) {
            const int bone = std::max(*ear.Air[k].Level - Gap[k], -10);
            ear.Bone[k] = bone > BoneMaximum ? Threshold::NoResponse() : Shown(bone);
        }
    }
    return ear;
}

Curve Sum(const Curve& A, const Curve& B) {
    Curve sum{};
    std::transform(A.begin(), A.end(), B.begin(), sum.begin(),
                   [](std::int16_t X, std::int16_t Y) { return static_cast<std::int16_t>(X + Y); });
    return sum;
}

// One ear of the profile's kind, the other hearing normally.
Target OneEar(Draw& Seeded, const EarTarget& Affected) {
    Target target;
    const Ear side = Seeded.Side();
    target.Of(side) = Affected;
    target.Of(OtherEar(side)) = Hearing(Seeded.Moved(Normal, 0));
    return target;
}

Target BothEars(Draw& Seeded, const Curve& Typical, const Curve& Gap = {}) {
    Target target;
    const int shift = Seeded.Step(-5, 5);
    for (const Ear side : ::BothEars) {
        target.Of(side) = Hearing(Seeded.Moved(Typical, shift), Gap);
    }
    return target;
}

// A feigned loss of Feigned dB on an ear that hears normally.
EarTarget Feigning(Draw& Seeded, int Feigned) {
    EarTarget ear = Hearing(Seeded.Moved(Normal, Feigned));
    ear.NonOrganic = static_cast<std::int16_t>(Feigned);
    for (Threshold& air : ear.Air) {
        air.Level = std::max<std::int16_t>(*air.Level, static_cast<std::int16_t>(Feigned - 10));
    }
    return ear;
}

Target Audiogram(Profile Kind, Draw& Seeded) {
    switch (Kind) {
    case Profile::NormalHearing:
        return BothEars(Seeded, Normal);
    case Profile::MildPresbycusis:
        return BothEars(Seeded, MildAgeing);
    case Profile::SlopingPresbycusis:
        return BothEars(Seeded, SteepAgeing);
    case Profile::NoiseNotchOneEar:
        return OneEar(Seeded, Hearing(Seeded.Moved(NoiseNotch, Seeded.Step(0, 10))));
    case Profile::NoiseNotchBothEars:
        return BothEars(Seeded, NoiseNotch);
    case Profile::UnilateralSensorineural:
        return OneEar(Seeded, Hearing(Seeded.Moved(Moderate, Seeded.Step(-10, 5))));
    case Profile::DeadEar:
        return OneEar(Seeded, Hearing(Dead));
    case Profile::OtitisMedia:
        return OneEar(Seeded, Hearing(Sum(Seeded.Moved(Normal, 0), MiddleEarGap), MiddleEarGap));
    case Profile::Otosclerosis: {
        const Curve bone = Sum(Seeded.Moved(Normal, 0), CarhartNotch);
        return OneEar(Seeded, Hearing(Sum(bone, StiffChainGap), StiffChainGap));
    }
    case Profile::ConductiveDilemma:
        return BothEars(Seeded, Sum(Normal, DilemmaGap), DilemmaGap);
    case Profile::MixedLoss: {
        const Curve bone = Seeded.Moved(MixedBone, Seeded.Step(-5, 5));
        return OneEar(Seeded, Hearing(Sum(bone, MiddleEarGap), MiddleEarGap));
    }
    case Profile::Menieres:
        return OneEar(Seeded, Hearing(Seeded.Moved(Rising, Seeded.Step(-5, 5))));
    case Profile::SuddenUnilateral:
        return OneEar(Seeded, Hearing(Seeded.Moved(Sudden, Seeded.Step(-5, 10))));
    case Profile::CookieBite:
        return BothEars(Seeded, CookieBite);
    case Profile::ReverseSlope:
        return BothEars(Seeded, ReverseSlope);
    case Profile::SkiSlope:
        return BothEars(Seeded, SkiSlope);
    case Profile::AsymmetricReferral: {
        Target target = BothEars(Seeded, MildAgeing);
        const Ear poorer = Seeded.Side();
        for (std::size_t k = 0; k < AsymmetricHigh.size(); ++k) {
            Threshold& air = target.Of(poorer).Air[k];
            air = Shown(*air.Level + AsymmetricHigh[k]);
        }
        return target;
    }
    case Profile::NonOrganicOneEar:
        return OneEar(Seeded, Feigning(Seeded, Seeded.Step(35, 50)));
    case Profile::NonOrganicBothEars: {
        Target target;
        const Ear worse = Seeded.Side();
        target.Of(worse) = Feigning(Seeded, Seeded.Step(60, 70));
        target.Of(OtherEar(worse)) = Feigning(Seeded, Seeded.Step(15, 25));
        return target;
    }
    case Profile::InconsistentResponder:
        break;
    }
    return BothEars(Seeded, Flat);
}

} // namespace

Case RandomCase(const RandomRequest& Request) {
    Draw seeded(Request.Seed);
    Case drawn;
    drawn.Kind = Request.Kind.value_or(Profiles[seeded.Number(Profiles.size())].Named);
    drawn.Seed = Request.Seed;
    drawn.Name = "Random case " + std::to_string(Request.Seed);
    drawn.Wanted = Audiogram(drawn.Kind, seeded);
    // An inconsistent responder is one whatever the difficulty asked for.
    drawn.Wanted.Responses =
        drawn.Kind == Profile::InconsistentResponder ? Difficulty::High : Request.Responses;
    const ProfileName& profile = NameOf(drawn.Kind);
    drawn.History = "A random case of the profile \"" + std::string(profile.Title) +
                    "\", drawn from seed " + std::to_string(Request.Seed) + " at difficulty " +
                    std::string(DifficultyName(drawn.Wanted.Responses)) + ".";
    drawn.Teaches = std::string(profile.Lesson);
    return drawn;
}

} // namespace Cases
