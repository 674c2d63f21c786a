/*
 * Defines the table of the patient editor's parameter rows and the look-ups over it. Each row ties
 * one line of eight boxes to a page, its headings, its box name, the name and limits a range error
 * reports, and a reader and writer of the matching Patient member made by the two macros.
 * FieldsInRange and StoreForm walk the rows in ParameterCheckOrder across the eight columns.
 * SelectField uses a row's Page and BoxName to take the tutor to a bad value.
 */
#include "editor/ParameterRows.h"

#include "base/NumberText.h"

#include <stdexcept>

namespace {

// Expands to three initializers of a row. They are the stem as text, a reader that formats
// Get<Stem>(Index) with NumberText::FormatInteger, and a writer that passes the read value through
// NumberText::ToInt16 before Set<Stem>. For example, ORVIK_INTEGER_ACCESS(LboneToR) gives
// "LboneToR" with lambdas calling GetLboneToR and SetLboneToR.
#define ORVIK_INTEGER_ACCESS(Stem)                                                                 \
    #Stem,                                                                                         \
    [](const Patient& Source, std::int16_t Index) {                                                \
        return NumberText::FormatInteger(Source.Get##Stem(Index));                                 \
    },                                                                                             \
        [](Patient& Target, std::int16_t Index, double Value) {                                    \
            Target.Set##Stem(Index, NumberText::ToInt16(Value));                                   \
        }

// The same three initializers for the two slope rows. The reader formats with
// NumberText::FormatTwoDecimals, and the writer stores the value cast to float instead of going
// through ToInt16.
#define ORVIK_SLOPE_ACCESS(Stem)                                                                   \
    #Stem,                                                                                         \
    [](const Patient& Source, std::int16_t Index) {                                                \
        return NumberText::FormatTwoDecimals(Source.Get##Stem(Index));                             \
    },                                                                                             \
        [](Patient& Target, std::int16_t Index, double Value) {                                    \
            Target.Set##Stem(Index, static_cast<float>(Value));                                    \
        }

// Page names; a row's Page is turned by PatientEditorPageIndex into the tab that SelectField
// opens.
constexpr const char* Thresholds = "Thresholds";
constexpr const char* Peripheral = "Periph masking";
constexpr const char* Central = "Central masking";
constexpr const char* Transmission = "Transmission";
constexpr const char* Nohl = "NOHL";

// Group headings shared by several rows. Peripheral and Central rows repeat labels such as "Left
// threshold", so only the MessageName field tells them apart in a range error.
constexpr const char* Absolute = "Absolute pure tone cochlear thresholds (dB HL)";
constexpr const char* Width = "Psychometric function width (dB)";
constexpr const char* Difference = "Ascending/descending difference (dB)";
constexpr const char* MaskerThreshold = "Masker thresholds relative to pure tone threshold";
constexpr const char* Effectiveness = "Masker effectiveness threshold relative to masker threshold";
constexpr const char* CentralThreshold =
    "Masking effectiveness threshold relative to pure tone threshold (dB)";
constexpr const char* CentralSlope = "Slope of central masking function (dB/dB)";
constexpr const char* Earphone =
    "Earphone  to cochlea"; // two blanks, as the frames have always read
constexpr const char* Insert = "Insert to cochlea";
constexpr const char* Bone = "Bone vibrator  to cochlea";

// One row per line of boxes, in display order. After heading and label come BoxName, the
// MessageName of range errors, the limits as numbers, the same limits as message text, and a flag
// set only on the two slope rows. For example, a left threshold of 130 lies outside -10 to 120,
// and the message reads "Left threshold must be a number between -10 and 120". The text limits
// keep "1.0" as written.
const std::array<ParameterRow, ParameterRowCount> Rows{{
    {Thresholds, Absolute, "Left threshold", "txtLeftThreshold", "Left threshold", -10, 120, "-10",
     "120", false, ORVIK_INTEGER_ACCESS(LabsThreshSignal)},
    {Thresholds, Absolute, "Right threshold", "txtRightThreshold", "Right threshold", -10, 120,
     "-10", "120", false, ORVIK_INTEGER_ACCESS(RabsThreshSignal)},
    {Thresholds, Width, "Left width", "txtLeftWidth", "Left width", 0, 20, "0", "20", false,
     ORVIK_INTEGER_ACCESS(LfnWidth)},
    {Thresholds, Width, "Right width", "txtRightWidth", "Right width", 0, 20, "0", "20", false,
     ORVIK_INTEGER_ACCESS(RfnWidth)},
    {Thresholds, Difference, "Left difference", "txtLeftDifference", "Left difference", 0, 10, "0",
     "10", false, ORVIK_INTEGER_ACCESS(LupDownDiff)},
    {Thresholds, Difference, "Right difference", "txtRightDifference", "Right difference", 0, 10,
     "0", "10", false, ORVIK_INTEGER_ACCESS(RupDownDiff)},
    {Peripheral, MaskerThreshold, "Left threshold", "txtLeftMaskedThresh",
     "Left masked relative threshold", -20, 10, "-20", "10", false,
     ORVIK_INTEGER_ACCESS(LrelThreshMasker)},
    {Peripheral, MaskerThreshold, "Right threshold", "txtRightMaskedThresh",
     "Right masked relative threshold", -20, 10, "-20", "10", false,
     ORVIK_INTEGER_ACCESS(RrelThreshMasker)},
    {Peripheral, Effectiveness, "Left threshold", "txtLeftEffect", "Left masking effectiveness", 0,
     30, "0", "30", false, ORVIK_INTEGER_ACCESS(LeffMasker)},
    {Peripheral, Effectiveness, "Right threshold", "txtRightEffect", "Right masking effectiveness",
     0, 30, "0", "30", false, ORVIK_INTEGER_ACCESS(ReffMasker)},
    {Central, CentralThreshold, "Left threshold", "txtLeftCentralThresh",
     "Left central masking threshold", 20, 60, "20", "60", false,
     ORVIK_INTEGER_ACCESS(LrelCentMaskThresh)},
    {Central, CentralThreshold, "Right threshold", "txtRightCentralThresh",
     "Right central masking threshold", 20, 60, "20", "60", false,
     ORVIK_INTEGER_ACCESS(RrelCentMaskThresh)},
    {Central, CentralSlope, "Left threshold", "txtLeftCentralSlope", "Left central masking slope",
     0, 1.0, "0", "1.0", true, ORVIK_SLOPE_ACCESS(LcentMaskSlope)},
    {Central, CentralSlope, "Right threshold", "txtRightCentralSlope",
     "Right central masking slope", 0, 1.0, "0", "1.0", true, ORVIK_SLOPE_ACCESS(RcentMaskSlope)},
    {Transmission, Earphone, "Left to left", "txtEarphoneLtoL", "Earphone left-to-left", -10, 80,
     "-10", "80", false, ORVIK_INTEGER_ACCESS(LearphoneToL)},
    {Transmission, Earphone, "Right to right", "txtEarphoneRtoR", "Earphone right-to-right", -10,
     80, "-10", "80", false, ORVIK_INTEGER_ACCESS(RearphoneToR)},
    {Transmission, Earphone, "Left to right", "txtEarphoneLtoR", "Earphone left-to-right", 40, 80,
     "40", "80", false, ORVIK_INTEGER_ACCESS(LearphoneToR)},
    {Transmission, Earphone, "Right to left", "txtEarphoneRtoL", "Earphone right-to-left", 40, 80,
     "40", "80", false, ORVIK_INTEGER_ACCESS(RearphoneToL)},
    {Transmission, Insert, "Left to left", "txtInsertLtoL", "Insert left-to-left", -10, 80, "-10",
     "80", false, ORVIK_INTEGER_ACCESS(LinsertToL)},
    {Transmission, Insert, "Right to right", "txtInsertRtoR", "Insert right-to-right", -10, 80,
     "-10", "80", false, ORVIK_INTEGER_ACCESS(RinsertToR)},
    {Transmission, Insert, "Left to right", "txtInsertLtoR", "Insert left-to-right", 40, 80, "40",
     "80", false, ORVIK_INTEGER_ACCESS(LinsertToR)},
    {Transmission, Insert, "Right to left", "txtInsertRtoL", "Insert right-to-left", 40, 80, "40",
     "80", false, ORVIK_INTEGER_ACCESS(RinsertToL)},
    {Transmission, Bone, "Left to left", "txtBoneLtoL", "Bone left-to-left", -10, 10, "-10", "10",
     false, ORVIK_INTEGER_ACCESS(LboneToL)},
    {Transmission, Bone, "Right to right", "txtBoneRtoR", "Bone right-to-right", -10, 10, "-10",
     "10", false, ORVIK_INTEGER_ACCESS(RboneToR)},
    {Transmission, Bone, "Left to right", "txtBoneLtoR", "Bone left-to-right", -10, 30, "-10", "30",
     false, ORVIK_INTEGER_ACCESS(LboneToR)},
    {Transmission, Bone, "Right to left", "txtBoneRtoL", "Bone right-to-left", -10, 30, "-10", "30",
     false, ORVIK_INTEGER_ACCESS(RboneToL)},
    {Nohl, "Earphone", "Left", "txtLearphoneNOHL", "L earphone NOHL", 0, 100, "0", "100", false,
     ORVIK_INTEGER_ACCESS(LearphoneNOHL)},
    {Nohl, "Earphone", "Right", "txtRearphoneNOHL", "R earphone NOHL", 0, 100, "0", "100", false,
     ORVIK_INTEGER_ACCESS(RearphoneNOHL)},
    {Nohl, "Bone", "Left", "txtLboneNOHL", "L bone NOHL", 0, 100, "0", "100", false,
     ORVIK_INTEGER_ACCESS(LboneNOHL)},
    {Nohl, "Bone", "Right", "txtRboneNOHL", "R bone NOHL", 0, 100, "0", "100", false,
     ORVIK_INTEGER_ACCESS(RboneNOHL)},
}};

#undef ORVIK_INTEGER_ACCESS
#undef ORVIK_SLOPE_ACCESS

// Display order throughout, except that the NOHL rows are checked right ear before left.
constexpr std::array<std::size_t, ParameterRowCount> CheckOrder{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 26, 29, 28,
};

// Headings of the eight columns, column 0 first. The column index given to the readers, the
// writers and CheckOptionIndex runs over the same 0 to 7.
constexpr std::array<const char*, 8> Captions{"250",  "500",  "1000", "2000",
                                              "3000", "4000", "6000", "8000"};

} // namespace

// Callers index the table by row number, as FieldsInRange does with each entry of
// ParameterCheckOrder.
const std::array<ParameterRow, ParameterRowCount>& ParameterRows() {
    return Rows;
}

// Linear search by BoxName that returns the first row having that name: "txtBoneLtoR" gives 24 and
// "txtRboneNOHL" gives 29. An unknown name throws std::out_of_range.
std::size_t ParameterRowIndex(std::string_view BoxName) {
    for (std::size_t index = 0; index < Rows.size(); ++index) {
        if (Rows[index].BoxName == BoxName) {
            return index;
        }
    }
    throw std::out_of_range("no parameter row has the boxes " + std::string(BoxName));
}

// Because the first failing value is the one reported, rows 27 and 26 are swapped so that the
// right ear's error comes before the left's.
const std::array<std::size_t, ParameterRowCount>& ParameterCheckOrder() {
    return CheckOrder;
}

// The same eight captions for every row, shared by reference.
const std::array<const char*, 8>& FrequencyCaptions() {
    return Captions;
}
