#include "Targets.h"
#include "cases/RandomCase.h"
#include "database/PatientRecord.h"
#include "editor/ParameterRows.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace TestTargets;

// Every parameter of the patient within the editor's range for its row.
std::string OutOfRange(const Patient& Made) {
    std::string out;
    for (const ParameterRow& row : ParameterRows()) {
        for (std::int16_t k = 0; k < modSim::GridSize; ++k) {
            const std::string shown = row.Show(Made, k);
            if (!row.InRange(std::stod(shown))) {
                out +=
                    std::string(row.Stem) + " at " + FrequencyCaptions()[k] + ": " + shown + "\n";
            }
        }
    }
    return out;
}

// Writes the patient into a database file and reads it back; the two records must be the same
// bytes.
class RoundTrip {
public:
    void Check(const Patient& Made) {
        if (m_Written == 0 || m_Written == 100) {
            m_File = m_Directory.File("cases" + std::to_string(m_Files++) + ".dat");
            ASSERT_EQ(Patient().WriteFileIndex(m_File), 0);
            m_Written = 0;
        }
        ASSERT_EQ(Made.AddPatientToFile(m_File), 0);
        Patient read;
        ASSERT_EQ(read.ReadPatientFromFile(m_File, static_cast<std::int16_t>(++m_Written)), 0);
        EXPECT_EQ(PatientRecord::Encode(read, 4), PatientRecord::Encode(Made, 4));
    }

private:
    TempDirectory m_Directory;
    std::string m_File;
    int m_Written = 0;
    int m_Files = 0;
};

// Random cases of every profile, at every difficulty, over many seeds: each is built, shows its
// target exactly, stays in the editor's ranges and survives the database.
TEST(BuilderProperty, RandomCasesOfEveryProfileAreBuiltExactly) {
    RoundTrip database;
    int built = 0;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        for (const Cases::ProfileName& profile : Cases::Profiles) {
            const auto level = static_cast<Cases::Difficulty>(seed % 3);
            const Cases::Case drawn = Cases::RandomCase({profile.Named, level, seed});
            const Cases::Built result = Cases::BuildCase(drawn);
            ASSERT_TRUE(result.Made) << profile.Id << " seed " << seed << ": "
                                     << Cases::Describe(result.Refusals.front());
            ASSERT_EQ(Differences(drawn.Wanted, result), "") << profile.Id << " seed " << seed;
            ASSERT_EQ(OutOfRange(*result.Made), "") << profile.Id << " seed " << seed;
            if (++built % 10 == 0) {
                database.Check(*result.Made);
            }
        }
    }
}

// Any audiogram at all, plausible or not: built exactly, or refused with reasons.
TEST(BuilderProperty, AnyTargetIsBuiltExactlyOrRefusedWithAReason) {
    std::mt19937 engine(2026);
    const auto level = [&](int Low, int High) {
        return static_cast<std::int16_t>(Low +
                                         5 * static_cast<int>(engine() % ((High - Low) / 5 + 1)));
    };
    int made = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        Cases::Target target;
        target.Responses = static_cast<Cases::Difficulty>(engine() % 3);
        for (const Ear side : BothEars) {
            Cases::EarTarget& ear = target.Of(side);
            for (std::size_t k = 0; k < modSim::GridSize; ++k) {
                const std::int16_t air = level(-10, 125);
                ear.Air[k] = air > 120 ? Cases::Threshold::NoResponse() : Cases::Threshold::At(air);
                if (engine() % 2 == 0) {
                    const std::int16_t bone = level(-10, std::min<int>(air, 80));
                    ear.Bone[k] =
                        bone > 75 ? Cases::Threshold::NoResponse() : Cases::Threshold::At(bone);
                }
            }
            ear.NonOrganic = engine() % 4 == 0 ? level(0, 30) : 0;
        }
        const Cases::Built result = Cases::Build(target, engine());
        if (result.Made) {
            ++made;
            ASSERT_EQ(Differences(target, result), "") << "draw " << draw;
            ASSERT_EQ(OutOfRange(*result.Made), "") << "draw " << draw;
        } else {
            ASSERT_FALSE(result.Refusals.empty());
            for (const Cases::Refusal& refused : result.Refusals) {
                EXPECT_FALSE(refused.Why.empty()) << Cases::Describe(refused);
            }
        }
    }
    // Most plausible-looking targets are reachable; a builder that refused everything fails.
    EXPECT_GT(made, 200);
}

} // namespace
