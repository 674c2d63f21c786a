#pragma once

#include "patient/PatientParameters.h"
#include "patient/Random.h"
#include "patient/StimulusState.h"
#include "patient/modSim.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// One virtual patient: name, comments, administrative flags, the thirty per-frequency hearing
// parameters, and the state left by the last response decision. The object is also the buffer
// through which a patient moves between memory and a database file.
class Patient {
public:
    template <typename T> using FrequencyArray = std::array<T, modSim::GridSize>;

    static constexpr std::size_t NameLength = 32;

    Patient();

    // Per-frequency accessors, three for each stem of the parameter table:
    // Get<stem>(FrequencyIndex), Set<stem>(FrequencyIndex, Value) and the interpolated getter
    // Get<stem>Interpolated(Frequency) (or ...interpolated). An index outside 0..7 throws
    // std::out_of_range.
#define ORVIK_DECLARE_PARAMETER_ACCESSORS(Stem, Type, Default, InterpolatedSuffix)                 \
    Type Get##Stem(std::int16_t FrequencyIndex) const {                                            \
        return m_##Stem[CheckedIndex(FrequencyIndex)];                                             \
    }                                                                                              \
    void Set##Stem(std::int16_t FrequencyIndex, Type Value) {                                      \
        m_##Stem[CheckedIndex(FrequencyIndex)] = Value;                                            \
    }                                                                                              \
    Type Get##Stem##InterpolatedSuffix(std::int16_t Frequency) const {                             \
        return Interpolate(m_##Stem, Frequency);                                                   \
    }
    ORVIK_PATIENT_PARAMETERS(ORVIK_DECLARE_PARAMETER_ACCESSORS)
#undef ORVIK_DECLARE_PARAMETER_ACCESSORS

    // Scalar fields.
    std::string GetPatientName() const { return m_PatientName; }
    // Keeps the first 32 characters, padding a shorter name with blanks.
    void SetPatientName(const std::string& Name);
    std::string GetComments() const { return m_Comments; }
    void SetComments(const std::string& Comments) { m_Comments = Comments; }
    bool GetProtected() const { return m_Protected; }
    void SetProtected(bool Protected) { m_Protected = Protected; }
    bool GetShowStatus() const { return m_ShowStatus; }
    void SetShowStatus(bool ShowStatus) { m_ShowStatus = ShowStatus; }
    std::int16_t GetDifficultyLevel() const { return m_DifficultyLevel; }
    void SetDifficultyLevel(std::int16_t Level) { m_DifficultyLevel = Level; }
    std::int32_t GetCheckNumber() const { return m_CheckNumber; }

    // Response decisions. Each call draws two values from the patient's random source, the left
    // ear's first, and writes Probability whatever the result. They find each frequency's grid
    // position once, read each parameter once and take the level sums from exact tables.
    bool GetSignalResponse(const StimulusState& Stimulus, bool Ascending, float& Probability);
    bool GetMaskerResponse(const StimulusState& Stimulus, bool Ascending, float& Probability);
    // The same decisions evaluated step by step, every parameter interpolated where it is used and
    // every sum computed: the readable statement of the model. Both pairs give the same results,
    // draws, decision state and errors, bit for bit.
    bool PlainSignalResponse(const StimulusState& Stimulus, bool Ascending, float& Probability);
    bool PlainMaskerResponse(const StimulusState& Stimulus, bool Ascending, float& Probability);
    // Ear of the last decision: 0 left, 1 right.
    std::int16_t GetSideHeard() const { return m_SideHeard; }
    // What set the ear's threshold in the last signal decision: 0 quiet, 1 peripheral masking,
    // 2 central masking; 0 for an ear other than 0 or 1.
    std::int16_t GetPrincipalMasker(std::int16_t Ear) const;

    // The stages of a decision, public so that tests and tools can inspect them.
    CochlearLevels ComputeCochlearLevels(const StimulusState& Stimulus) const;
    MaskingComponents ComputeMaskingComponents(const StimulusState& Stimulus,
                                               const CochlearLevels& Levels) const;
    static std::int16_t SumLevelsAmplitude(std::int16_t A, std::int16_t B);
    static std::int16_t SumLevelsPower(std::int16_t A, std::int16_t B, std::int16_t C);
    static std::int16_t OffFrequencyAttenuation(std::int16_t Level, std::int16_t ToneFrequency,
                                                std::int16_t NoiseFrequency);
    float EarProbability(std::int16_t Frequency, bool Ascending, std::int16_t Ear, float X) const;

    // Database operations (defined under database/). Each opens, uses and closes the file; the
    // status results are 0 for success and -1 for failure.
    std::int16_t WriteFileIndex(const std::string& File) const;
    std::int16_t GetNumberOfPatients(const std::string& File) const;
    std::int16_t AddPatientToFile(const std::string& File) const;
    std::int16_t ReadPatientFromFile(const std::string& File, std::int16_t PatientNumber);
    // Reads patients 1 to Count into this patient one after the other, as ReadPatientFromFile
    // would, and tells Read each number with its status right after its read. One operation: the
    // file is opened, locked and its index read once, and stays locked while Read runs. When
    // patient 1 cannot be located, every patient is read on its own.
    void ReadEachPatientFromFile(
        const std::string& File, std::int16_t Count,
        const std::function<void(std::int16_t PatientNumber, std::int16_t Status)>& Read);
    std::int16_t DeletePatientFromFile(const std::string& File, std::int16_t PatientNumber) const;
    std::int16_t UnDeletePatientFromFile(const std::string& File,
                                         std::int16_t PatientNumber) const;
    std::int16_t StorePatient(const std::string& File) const;
    std::int16_t RestorePatient(const std::string& File);
    void SavePatient(const std::string& FilePathname) const;

    // Password check number (defined under database/).
    void SetCheckNumber(const std::string& Password);
    void SetCheckNumberDirect(std::int32_t CheckNumber) { m_CheckNumber = CheckNumber; }
    bool ValidPassword(const std::string& Password) const;

    // Replaces the generator this patient draws from; by default every patient uses
    // ProgramRandom(). The source must outlive the patient's use of it.
    void UseRandomSource(RandomSource& Source) { m_Random = &Source; }
    RandomSource& RandomSourceInUse() const { return *m_Random; }

private:
    static std::size_t CheckedIndex(std::int16_t FrequencyIndex);

    // Where a frequency lies on the grid, found once for every parameter looked up there.
    struct GridPoint {
        float Position;       // 0..7
        std::int16_t Segment; // the grid index at or below the position
    };
    static GridPoint PointOf(std::int16_t Frequency);
    static std::int16_t Interpolate(const FrequencyArray<std::int16_t>& Values, GridPoint Point);
    static float Interpolate(const FrequencyArray<float>& Values, GridPoint Point);
    template <typename T>
    static T Interpolate(const FrequencyArray<T>& Values, std::int16_t Frequency) {
        return Interpolate(Values, PointOf(Frequency));
    }

    inline static bool IsSignalAirConducted(const StimulusState& Stimulus);
    inline static bool IsMaskerAirConducted(const StimulusState& Stimulus);

    // The two transmission parameters of a route: to the left and to the right cochlea. A route
    // outside 0..5 throws std::out_of_range.
    using ParameterArray = const FrequencyArray<std::int16_t> Patient::*;
    struct RoutePaths {
        ParameterArray ToLeft;
        ParameterArray ToRight;
    };
    static RoutePaths PathsOf(std::int16_t Route);
    [[noreturn]] static void RouteOutOfRange(std::int16_t Route);
    // The two transmission parameters of a route, interpolated at a frequency.
    struct Transmission {
        std::int16_t ToLeft;
        std::int16_t ToRight;
    };
    Transmission RouteTransmission(std::int16_t Route, GridPoint Point) const;

    // How far the noise lies from the tone: the ratio of their frequencies as a 32-bit float and
    // the octaves between them. Worked out once for both ears, whose attenuations differ only by
    // the tone level at each cochlea.
    struct NoiseDistance {
        float Ratio;
        float Octaves;
    };
    static NoiseDistance DistanceOf(std::int16_t ToneFrequency, std::int16_t NoiseFrequency);
    static std::int16_t AttenuationAt(std::int16_t Level, NoiseDistance Distance);

    // The parameters of the masking components, all at the noise frequency.
    struct MaskingParameters {
        std::int16_t AbsLeft, AbsRight, RelLeft, RelRight, EffLeft, EffRight;
        std::int16_t RelCentLeft, RelCentRight;
        float SlopeLeft, SlopeRight;
    };
    template <typename Reader> MaskingParameters ReadMaskingParameters(Reader Read) const {
        return {Read(m_LabsThreshSignal),   Read(m_RabsThreshSignal),   Read(m_LrelThreshMasker),
                Read(m_RrelThreshMasker),   Read(m_LeffMasker),         Read(m_ReffMasker),
                Read(m_LrelCentMaskThresh), Read(m_RrelCentMaskThresh), Read(m_LcentMaskSlope),
                Read(m_RcentMaskSlope)};
    }
    // The shared steps below are defined in line in DecisionSteps.h.
    inline static MaskingComponents MaskingFrom(const CochlearLevels& Levels,
                                                const MaskingParameters& Parameters);
    // Threshold shift of the opposite ear caused by noise at one cochlea.
    inline static std::int16_t CentralShift(std::int16_t Noise, std::int16_t AbsThresh,
                                            std::int16_t RelCentMaskThresh,
                                            std::int16_t RelThreshMasker, float Slope);

    // Effective levels of the stimulus above each ear's threshold, in dB.
    struct EarLevels {
        float Left;
        float Right;
    };
    // Adds each ear's random jitter, scaled by the ear's function width, to its margin over
    // threshold, left ear first.
    inline EarLevels JitteredLevels(std::int16_t WidthLeft, std::int16_t LevelLeft,
                                    std::int16_t ThresholdLeft, std::int16_t WidthRight,
                                    std::int16_t LevelRight, std::int16_t ThresholdRight);
    // Records the better side as heard and returns its non-organic loss, which the caller takes
    // off both ears.
    inline const FrequencyArray<std::int16_t>& HeardSideLoss(const EarLevels& Levels,
                                                             bool AirConducted);
    static void TakeOff(EarLevels& Levels, std::int16_t Loss) {
        Levels.Left = Levels.Left - Loss;
        Levels.Right = Levels.Right - Loss;
    }
    float CombinedProbability(GridPoint Point, bool Ascending, const EarLevels& Levels) const;
    float EarProbabilityAt(GridPoint Point, bool Ascending, std::int16_t Ear, float X) const;
    inline float DrawJitter();

    // The decisions of GetSignalResponse and GetMaskerResponse.
    class FastDecision;

#define ORVIK_DECLARE_PARAMETER_ARRAY(Stem, Type, Default, InterpolatedSuffix)                     \
    FrequencyArray<Type> m_##Stem;
    ORVIK_PATIENT_PARAMETERS(ORVIK_DECLARE_PARAMETER_ARRAY)
#undef ORVIK_DECLARE_PARAMETER_ARRAY

    std::string m_PatientName;
    std::string m_Comments;
    bool m_Protected = false;
    std::int32_t m_CheckNumber = 0;
    std::int16_t m_DifficultyLevel = 1;
    bool m_ShowStatus = false;

    std::int16_t m_SideHeard = 0;
    std::int16_t m_PrincipalMaskerLeft = 0;
    std::int16_t m_PrincipalMaskerRight = 0;

    RandomSource* m_Random;
};

// Every decision looks its routes up, so the table is read in line.
inline Patient::RoutePaths Patient::PathsOf(std::int16_t Route) {
    // Indexed by route = transducer x 2 + ear.
    static constexpr std::array<RoutePaths, 6> Paths{{
        {&Patient::m_LearphoneToL, &Patient::m_LearphoneToR},
        {&Patient::m_RearphoneToL, &Patient::m_RearphoneToR},
        {&Patient::m_LinsertToL, &Patient::m_LinsertToR},
        {&Patient::m_RinsertToL, &Patient::m_RinsertToR},
        {&Patient::m_LboneToL, &Patient::m_LboneToR},
        {&Patient::m_RboneToL, &Patient::m_RboneToR},
    }};
    if (Route < 0 || Route >= static_cast<std::int16_t>(Paths.size())) {
        RouteOutOfRange(Route);
    }
    return Paths[static_cast<std::size_t>(Route)];
}
