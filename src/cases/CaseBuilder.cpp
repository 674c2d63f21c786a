// The case builder: a target audiogram turned into the patient parameters that show it.
#include "cases/CaseBuilder.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace Cases {

namespace {

using Transducer = Expected::Transducer;

constexpr std::int16_t GridStep = 5;
constexpr std::int16_t LowestLevel = -10;
constexpr std::int16_t DeadCochlea = 120; // the editor's highest cochlear threshold
constexpr std::int16_t MostAirGap = 80;   // the editor's highest earphone and insert conduction
constexpr std::int16_t MostNonOrganic = 100;

// Psychometric width and ascending/descending difference by difficulty. The difference is odd, so
// that with whole-dB thresholds a tone at the cochlea is answered half-way between grid levels;
// widths stay at most 10 dB, where two ears near threshold together never tip an answer.
struct Responses {
    std::int16_t Width;
    std::int16_t UpDown;
};
constexpr std::array<Responses, 3> ResponsesOf{{{2, 1}, {4, 3}, {8, 5}}};

// Interaural attenuation at the grid frequencies, before the seed's shift of -5, 0 or +5 dB, and
// the range the shift stays in. Each is 2 dB over the 5-dB grid: a tone heard across the head is
// answered half a dB below a grid level, and never ties with the test ear, which answers 2.5 dB
// below one. None lies more than 2 dB over the shadow attenuation a clinician allows for (60 dB
// through earphones, 80 through inserts, 10 by bone): with more, the unmasked answers of an
// organic loss would lie above its shadow curve, the sign of a feigned loss.
struct AttenuationRange {
    PerFrequency<std::int16_t> Base;
    std::int16_t Least;
    std::int16_t Most;
};
constexpr AttenuationRange EarphoneAttenuation{{47, 52, 52, 57, 62, 62, 62, 62}, 42, 62};
constexpr AttenuationRange InsertAttenuation{{62, 67, 67, 72, 77, 77, 77, 77}, 57, 77};
constexpr AttenuationRange BoneAttenuation{{2, 2, 7, 7, 12, 12, 12, 12}, 2, 12};

// Where an ascending tone is first answered: every route of a built patient answers from a level
// 2.5 dB (own ear) or 0.5 dB (across the head) below a grid level, never on one.
constexpr double BelowGrid = 2.5;

// One ear at one frequency: the dial level above which the cochlea answers a tone without
// conductive loss (a grid level less 2.5 dB), and the conductive parts.
struct EarPlan {
    double Cochlea = 0;
    std::int16_t Air = 0;
    std::int16_t Bone = 0;
};

struct Attenuations {
    PerFrequency<std::int16_t> Earphone;
    PerFrequency<std::int16_t> Insert;
    PerFrequency<std::int16_t> Bone;

    std::int16_t Of(Transducer Kind, std::size_t Index) const {
        switch (Kind) {
        case Transducer::Earphone:
            return Earphone[Index];
        case Transducer::Insert:
            return Insert[Index];
        case Transducer::Bone:
            break;
        }
        return Bone[Index];
    }
};

std::int16_t Frequency(std::size_t Index) {
    return modSim::GridFrequencies[Index];
}

int FloorToGrid(double Level) {
    return static_cast<int>(std::floor(Level / GridStep)) * GridStep;
}

class Planner {
public:
    Planner(const Target& Wanted, std::vector<Refusal>& Refusals)
        : m_Wanted(Wanted), m_Refusals(Refusals) {}

    // The plan of every point of an ear; refusals for those the model cannot show.
    PerFrequency<EarPlan> Ear(::Ear Side) {
        const EarTarget& ear = m_Wanted.Of(Side);
        const Responses responses = ResponsesOf[static_cast<std::size_t>(m_Wanted.Responses)];
        PerFrequency<EarPlan> plan{};
        if (ear.NonOrganic < 0 || ear.NonOrganic > MostNonOrganic ||
            ear.NonOrganic % GridStep != 0) {
            Refuse(Side, Conduction::Air, 0,
                   "the non-organic part must be a multiple of 5 from 0 to 100 dB");
            return plan;
        }
        for (std::size_t index = 0; index < plan.size(); ++index) {
            plan[index] = Point(Side, ear, index, responses);
        }
        return plan;
    }

private:
    void Refuse(::Ear Side, Conduction Kind, std::int16_t At, std::string Why) {
        m_Refusals.push_back({Side, Kind, At, std::move(Why)});
    }

    // Whether a level can stand on the audiogram; refused with the reason where not.
    bool Fits(::Ear Side, Conduction Kind, std::size_t Index, const Threshold& Shown,
              std::int16_t Maximum, std::int16_t NonOrganic) {
        if (!Shown.Level) {
            return true;
        }
        const int level = *Shown.Level;
        const std::string dB = std::to_string(level) + " dB";
        if (level % GridStep != 0) {
            Refuse(Side, Kind, Frequency(Index), dB + " lies off the 5-dB grid");
        } else if (level < LowestLevel) {
            Refuse(Side, Kind, Frequency(Index),
                   dB + " lies below the audiometer's lowest level, -10 dB");
        } else if (level > Maximum) {
            Refuse(Side, Kind, Frequency(Index),
                   dB + " lies beyond the audiometer's maximum, " + std::to_string(Maximum) +
                       " dB: enter no response (NR) instead");
        } else if (level - NonOrganic < LowestLevel) {
            Refuse(Side, Kind, Frequency(Index),
                   "the non-organic part leaves an organic threshold below -10 dB");
        } else {
            return true;
        }
        return false;
    }

    EarPlan Point(::Ear Side, const EarTarget& Ear, std::size_t Index, Responses Answers) {
        const Threshold air = Ear.Air[Index];
        const Threshold bone = Ear.BoneAt(Index);
        const std::int16_t at = Frequency(Index);
        const bool airFits = Fits(Side, Conduction::Air, Index, air, AirMaximum, Ear.NonOrganic);
        const bool boneFits =
            Fits(Side, Conduction::Bone, Index, bone, BoneMaximum, Ear.NonOrganic);
        if (!airFits || !boneFits) {
            return {};
        }
        if (air.Level && bone.Level && *bone.Level > *air.Level) {
            Refuse(Side, Conduction::Bone, at, "the bone threshold lies above the air threshold");
            return {};
        }
        if (air.Level && !bone.Level && *air.Level <= BoneMaximum) {
            Refuse(Side, Conduction::Bone, at,
                   "no response by bone lies above the air threshold: it needs air at 80 dB or "
                   "more");
            return {};
        }
        const std::int16_t feigned = Ear.NonOrganic;
        // The cochlea's own grid level: the organic bone threshold, or the air threshold where
        // bone answers nothing; no lower than its lowest threshold allows.
        int cochlea =
            bone.Level ? *bone.Level - feigned : (air.Level ? *air.Level - feigned : DeadCochlea);
        const int lowest = static_cast<int>(std::ceil(
                               (LowestLevel + BelowGrid + Answers.UpDown / 2.0) / GridStep)) *
                           GridStep;
        cochlea = std::clamp(cochlea, lowest, int{DeadCochlea});
        EarPlan plan;
        plan.Cochlea = cochlea - BelowGrid;
        plan.Bone = static_cast<std::int16_t>(bone.Level ? *bone.Level - feigned - cochlea : 0);
        // No response by air: answered first above the maximum.
        const int airGap = air.Level ? *air.Level - feigned - cochlea
                                     : std::max(0, AirMaximum + GridStep - cochlea);
        if (airGap > MostAirGap) {
            Refuse(Side, Conduction::Air, at,
                   air.Level ? "an air-bone gap of more than 80 dB"
                             : "no response by air needs an air-bone gap of more than 80 dB");
            return {};
        }
        plan.Air = static_cast<std::int16_t>(airGap);
        return plan;
    }

    const Target& m_Wanted;
    std::vector<Refusal>& m_Refusals;
};

// The seed's choice of attenuations for one ear's routes across the head.
Attenuations ChooseAttenuations(std::mt19937& Engine) {
    const auto shifted = [&Engine](const AttenuationRange& Range) {
        const int shift = 5 * static_cast<int>(Engine() % 3) - 5;
        PerFrequency<std::int16_t> chosen{};
        for (std::size_t index = 0; index < chosen.size(); ++index) {
            chosen[index] = static_cast<std::int16_t>(
                std::clamp(Range.Base[index] + shift, int{Range.Least}, int{Range.Most}));
        }
        return chosen;
    };
    // Drawn in this order: the braces sequence the calls.
    return {shifted(EarphoneAttenuation), shifted(InsertAttenuation), shifted(BoneAttenuation)};
}

// The ear's threshold in quiet at a grid frequency, as the decision sums it.
std::int16_t QuietThreshold(const Patient& Made, ::Ear Side, std::size_t Index) {
    StimulusState quiet{};
    quiet.Tone1 = {Frequency(Index), 0, 0, true};
    quiet.Noise = {Frequency(Index), 0, 0, false};
    const MaskingComponents m =
        Made.ComputeMaskingComponents(quiet, Made.ComputeCochlearLevels(quiet));
    return Side == ::Ear::Right
               ? Patient::SumLevelsPower(m.QuietRight, m.PeripheralRight, m.CentralRight)
               : Patient::SumLevelsPower(m.QuietLeft, m.PeripheralLeft, m.CentralLeft);
}

// The summed threshold in quiet that puts the ascending answer at the planned level.
std::int16_t PlannedThreshold(const EarPlan& Point, Responses Answers) {
    return static_cast<std::int16_t>(Point.Cochlea - Answers.UpDown / 2.0);
}

// One ear's parameters, by ear (Index): the builder sets the same rows on both sides.
using Setter = void (Patient::*)(std::int16_t, std::int16_t);
struct EarParameters {
    Setter Threshold, Width, UpDown;
    Setter EarphoneOwn, InsertOwn, BoneOwn;
    Setter EarphoneAcross, InsertAcross, BoneAcross;
    Setter EarphoneFeigned, BoneFeigned;
    std::int16_t (Patient::*GetThreshold)(std::int16_t) const;
};
constexpr std::array<EarParameters, 2> ParametersOf{{
    {&Patient::SetLabsThreshSignal, &Patient::SetLfnWidth, &Patient::SetLupDownDiff,
     &Patient::SetLearphoneToL, &Patient::SetLinsertToL, &Patient::SetLboneToL,
     &Patient::SetLearphoneToR, &Patient::SetLinsertToR, &Patient::SetLboneToR,
     &Patient::SetLearphoneNOHL, &Patient::SetLboneNOHL, &Patient::GetLabsThreshSignal},
    {&Patient::SetRabsThreshSignal, &Patient::SetRfnWidth, &Patient::SetRupDownDiff,
     &Patient::SetRearphoneToR, &Patient::SetRinsertToR, &Patient::SetRboneToR,
     &Patient::SetRearphoneToL, &Patient::SetRinsertToL, &Patient::SetRboneToL,
     &Patient::SetRearphoneNOHL, &Patient::SetRboneNOHL, &Patient::GetRabsThreshSignal},
}};

const EarParameters& Parameters(::Ear Side) {
    return ParametersOf[static_cast<std::size_t>(Index(Side))];
}

void SetEar(Patient& Made, ::Ear Side, const PerFrequency<EarPlan>& Plan,
            const Attenuations& Across, Responses Answers, std::int16_t NonOrganic) {
    const EarParameters& ear = Parameters(Side);
    for (std::int16_t k = 0; k < modSim::GridSize; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const EarPlan& point = Plan[index];
        const std::pair<Setter, std::int16_t> values[] = {
            {ear.Threshold, PlannedThreshold(point, Answers)},
            {ear.Width, Answers.Width},
            {ear.UpDown, Answers.UpDown},
            {ear.EarphoneOwn, point.Air},
            {ear.InsertOwn, point.Air},
            {ear.BoneOwn, point.Bone},
            {ear.EarphoneAcross, Across.Earphone[index]},
            {ear.InsertAcross, Across.Insert[index]},
            {ear.BoneAcross, Across.Bone[index]},
            {ear.EarphoneFeigned, NonOrganic},
            {ear.BoneFeigned, NonOrganic},
        };
        for (const auto& [set, value] : values) {
            (Made.*set)(k, value);
        }
    }
}

// Moves each cochlear threshold until the summed threshold in quiet, which central masking by the
// other ear's silence touches, is the one planned.
void SettleThresholds(Patient& Made, const std::array<PerFrequency<EarPlan>, 2>& Plans,
                      Responses Answers) {
    for (int pass = 0; pass < 8; ++pass) {
        bool moved = false;
        for (const ::Ear side : BothEars) {
            const EarParameters& ear = Parameters(side);
            for (std::int16_t k = 0; k < modSim::GridSize; ++k) {
                const auto index = static_cast<std::size_t>(k);
                const std::int16_t wanted =
                    PlannedThreshold(Plans[static_cast<std::size_t>(Index(side))][index], Answers);
                const int off = QuietThreshold(Made, side, index) - wanted;
                if (off == 0) {
                    continue;
                }
                const auto movedTo = static_cast<std::int16_t>(std::clamp(
                    (Made.*ear.GetThreshold)(k)-off, int{LowestLevel}, int{DeadCochlea}));
                if (movedTo != (Made.*ear.GetThreshold)(k)) {
                    (Made.*ear.Threshold)(k, movedTo);
                    moved = true;
                }
            }
        }
        if (!moved) {
            return;
        }
    }
}

Threshold Grid(double Boundary, std::int16_t Maximum) {
    const int level = std::max(FloorToGrid(Boundary) + GridStep, int{LowestLevel});
    return level > Maximum ? Threshold::NoResponse()
                           : Threshold::At(static_cast<std::int16_t>(level));
}

std::int16_t Maximum(Transducer Kind) {
    return Kind == Transducer::Bone ? BoneMaximum : AirMaximum;
}

UnmaskedAudiogram Predict(const Target& Wanted, const std::array<PerFrequency<EarPlan>, 2>& Plans,
                          const std::array<Attenuations, 2>& Across) {
    UnmaskedAudiogram unmasked{};
    for (const ::Ear side : BothEars) {
        const auto own = static_cast<std::size_t>(Index(side));
        const auto other = static_cast<std::size_t>(Index(OtherEar(side)));
        for (const Transducer kind : {Transducer::Earphone, Transducer::Insert, Transducer::Bone}) {
            for (std::size_t k = 0; k < modSim::GridSize; ++k) {
                const EarPlan& test = Plans[own][k];
                const double ownRoute =
                    test.Cochlea + (kind == Transducer::Bone ? test.Bone : test.Air);
                const double crossRoute = Plans[other][k].Cochlea + Across[own].Of(kind, k);
                // The side whose cochlea hears it best answers, with its own feigned loss.
                const double boundary = ownRoute < crossRoute
                                            ? ownRoute + Wanted.Ears[own].NonOrganic
                                            : crossRoute + Wanted.Ears[other].NonOrganic;
                unmasked[own][static_cast<std::size_t>(kind)][k] = Grid(boundary, Maximum(kind));
            }
        }
    }
    return unmasked;
}

std::string Shown(const std::optional<std::int16_t>& Level) {
    return Level ? std::to_string(*Level) + " dB" : "no response";
}

// The built patient's own ear thresholds against the target: any difference is refused.
void Verify(const Patient& Made, const Target& Wanted, std::vector<Refusal>& Refusals) {
    for (const ::Ear side : BothEars) {
        const EarTarget& ear = Wanted.Of(side);
        for (const Transducer kind : {Transducer::Earphone, Transducer::Insert, Transducer::Bone}) {
            for (std::size_t k = 0; k < modSim::GridSize; ++k) {
                const Threshold want = kind == Transducer::Bone ? ear.BoneAt(k) : ear.Air[k];
                const auto shows = Expected::EarThreshold(Made, side, kind, Frequency(k), GridStep);
                if (shows != want.Level) {
                    Refusals.push_back(
                        {side, ConductionOf(kind), Frequency(k),
                         "the model shows " + Shown(shows) + " here, not " + Shown(want.Level)});
                }
            }
        }
    }
}

} // namespace

std::string Describe(const Refusal& Refused) {
    std::string where(EarName(Refused.Side, true));
    if (Refused.Frequency == 0) {
        return where + " ear: " + Refused.Why;
    }
    where += Refused.Kind == Conduction::Bone ? " bone, " : " air, ";
    return where + std::to_string(Refused.Frequency) + " Hz: " + Refused.Why;
}

Built Build(const Target& Wanted, std::uint32_t Seed) {
    Built built;
    Planner planner(Wanted, built.Refusals);
    const std::array<PerFrequency<EarPlan>, 2> plans{planner.Ear(Ear::Left),
                                                     planner.Ear(Ear::Right)};
    if (!built.Refusals.empty()) {
        return built;
    }
    std::mt19937 engine(Seed);
    const std::array<Attenuations, 2> across{ChooseAttenuations(engine),
                                             ChooseAttenuations(engine)};
    const Responses answers = ResponsesOf[static_cast<std::size_t>(Wanted.Responses)];
    Patient made;
    made.SetDifficultyLevel(static_cast<std::int16_t>(Wanted.Responses));
    for (const Ear side : BothEars) {
        const auto own = static_cast<std::size_t>(Index(side));
        SetEar(made, side, plans[own], across[own], answers, Wanted.Ears[own].NonOrganic);
    }
    SettleThresholds(made, plans, answers);
    Verify(made, Wanted, built.Refusals);
    if (built.Refusals.empty()) {
        built.Made = made;
        built.Unmasked = Predict(Wanted, plans, across);
    }
    return built;
}

} // namespace Cases
