/*
 * Checks the table of parameter rows that ties each editor box to one patient accessor. It checks
 * that each row writes exactly one parameter, the one its message names, that integers are rounded
 * half to even, and that the check order visits every row once. A comparison driven by the
 * patient's parameter macro list reports which accessor stems differ between two patients.
 */
#include "editor/ParameterRows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// How the editor names each parameter in its messages, by accessor stem.
const std::map<std::string, std::string> CaptionOfStem{
    {"RabsThreshSignal", "Right threshold"},
    {"LabsThreshSignal", "Left threshold"},
    {"RrelThreshMasker", "Right masked relative threshold"},
    {"LrelThreshMasker", "Left masked relative threshold"},
    {"ReffMasker", "Right masking effectiveness"},
    {"LeffMasker", "Left masking effectiveness"},
    {"RfnWidth", "Right width"},
    {"LfnWidth", "Left width"},
    {"RupDownDiff", "Right difference"},
    {"LupDownDiff", "Left difference"},
    {"RrelCentMaskThresh", "Right central masking threshold"},
    {"LrelCentMaskThresh", "Left central masking threshold"},
    {"RcentMaskSlope", "Right central masking slope"},
    {"LcentMaskSlope", "Left central masking slope"},
    {"RearphoneToR", "Earphone right-to-right"},
    {"LearphoneToL", "Earphone left-to-left"},
    {"RearphoneToL", "Earphone right-to-left"},
    {"LearphoneToR", "Earphone left-to-right"},
    {"RearphoneNOHL", "R earphone NOHL"},
    {"LearphoneNOHL", "L earphone NOHL"},
    {"RboneNOHL", "R bone NOHL"},
    {"LboneNOHL", "L bone NOHL"},
    {"RinsertToR", "Insert right-to-right"},
    {"LinsertToL", "Insert left-to-left"},
    {"RinsertToL", "Insert right-to-left"},
    {"LinsertToR", "Insert left-to-right"},
    {"RboneToR", "Bone right-to-right"},
    {"LboneToL", "Bone left-to-left"},
    {"RboneToL", "Bone right-to-left"},
    {"LboneToR", "Bone left-to-right"},
};

// Stems whose value at any frequency differs between two patients.
std::vector<std::string> ChangedStems(const Patient& A, const Patient& B) {
    // The comparison covers all eight frequency columns for every stem. A stem that differs in
    // several columns is pushed once per column, so a size of 1 also shows that a row wrote only
    // one column.
    std::vector<std::string> changed;
    for (std::int16_t index = 0; index < 8; ++index) {
// Only the Stem argument of the macro is used here.
#define ORVIK_COMPARE_STEM(Stem, Type, Default, Suffix)                                            \
    if (A.Get##Stem(index) != B.Get##Stem(index)) {                                                \
        changed.push_back(#Stem);                                                                  \
    }
        ORVIK_PATIENT_PARAMETERS(ORVIK_COMPARE_STEM)
#undef ORVIK_COMPARE_STEM
    }
    return changed;
}

TEST(ParameterRows, EachRowBindsTheParameterItsMessageNames) {
    std::set<std::string> bound;
    for (const ParameterRow& row : ParameterRows()) {
        Patient patient;
        // 7.0 is stored at column 3; slope rows show it with two decimals and the other rows as an
        // integer.
        row.Store(patient, 3, 7.0);
        const std::vector<std::string> changed = ChangedStems(Patient(), patient);
        ASSERT_EQ(changed.size(), 1u) << row.BoxName;
        EXPECT_EQ(CaptionOfStem.at(changed.front()), row.MessageName) << row.BoxName;
        EXPECT_EQ(row.Show(patient, 3), row.Slope ? "7.00" : "7") << row.BoxName;
        bound.insert(changed.front());
    }
    // The bound stems form a set, so an equal count shows that no two rows write the same
    // parameter.
    EXPECT_EQ(bound.size(), ParameterRowCount);
}

TEST(ParameterRows, StoringRoundsIntegersHalfToEvenAndKeepsSlopesAsFloats) {
    // Rows 2 and 12 are picked by position; the name assertions stop the test if the table order
    // changes.
    const ParameterRow& width = ParameterRows()[2];
    const ParameterRow& slope = ParameterRows()[12];
    ASSERT_STREQ(width.BoxName, "txtLeftWidth");
    ASSERT_STREQ(slope.BoxName, "txtLeftCentralSlope");
    Patient patient;
    // Half to even: 2.5 becomes 2, 3.5 becomes 4, and both -0.5 and 0.5 become 0.
    const std::pair<double, std::int16_t> widths[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {0.5, 0}};
    for (const auto& [entered, stored] : widths) {
        width.Store(patient, 0, entered);
        EXPECT_EQ(patient.GetLfnWidth(0), stored) << entered;
    }
    slope.Store(patient, 0, 0.75);
    EXPECT_EQ(patient.GetLcentMaskSlope(0), 0.75f);
    EXPECT_EQ(slope.Show(patient, 0), "0.75");
    // A value set directly is still shown with two decimals, so 0.2 appears as 0.20.
    patient.SetLcentMaskSlope(0, 0.2f);
    EXPECT_EQ(slope.Show(patient, 0), "0.20");
}

TEST(ParameterRows, CheckOrderVisitsEveryRowOnceWithRightNohlBeforeLeft) {
    std::vector<std::string> names;
    std::set<std::size_t> seen;
    for (const std::size_t index : ParameterCheckOrder()) {
        names.push_back(ParameterRows()[index].BoxName);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), ParameterRowCount);
    // The last six rows checked are the two bone crossovers, then the four NOHL rows, each pair
    // right before left.
    const std::vector<std::string> tail(names.end() - 6, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"txtBoneLtoR", "txtBoneRtoL", "txtRearphoneNOHL",
                                              "txtLearphoneNOHL", "txtRboneNOHL", "txtLboneNOHL"}));
}

} // namespace
