// Reading, checking and storing the parameter boxes at OK.
#include "EditorRowTable.h"
#include "PatientEditorTest.h"

#include "base/NumberText.h"
#include "editor/PatientEditorControls.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The row of that text box array in the hand-written table.
const ExpectedRow& ExpectedRowOf(std::string_view BoxName) {
    // Linear search by box name; the first match is taken as the row.
    const auto* row = std::find_if(std::begin(EditorRowTable), std::end(EditorRowTable),
                                   [&](const ExpectedRow& Row) { return Row.BoxName == BoxName; });
    EXPECT_NE(row, std::end(EditorRowTable)) << BoxName;
    return *row;
}

// Each test starts with a database holding only Anna and the editor open on her.
class RangeCheckTest : public PatientEditorTest {
protected:
    RangeCheckTest() {
        MakeDatabase({Named("Anna")});
        Open();
    }

    // OK is refused with the range message of the row, the dialog stays open on the offending box
    // with its whole text selected, and the current patient keeps its values.
    void ExpectOkRefused(const ExpectedRow& Row, std::int16_t Column) {
        // Snapshot taken before OK, so that the later comparison proves no value was stored in
        // part.
        const std::vector<std::string> before = Values(current);
        ExpectRangeError(Row.Message);
        editor->cmdOKClick();
        EXPECT_FALSE(editor->Hidden());
        EXPECT_EQ(Values(current), before);
        EXPECT_EQ(Trimmed(current.GetPatientName()), "Current patient");
        // The refusal asks for focus on the very box and column, switches the tab to the row's
        // page and selects the whole caption.
        EXPECT_EQ(editor->FocusRequest(), (ControlAddress{Row.BoxName, Column}));
        EXPECT_EQ(Controls().SSTab1.SelectedEntry, PatientEditorPageIndex(Row.Page));
        const ControlState& box = Controls().Boxes(Row.BoxName)[static_cast<std::size_t>(Column)];
        EXPECT_EQ(box.SelectionStart, 0u);
        EXPECT_EQ(box.SelectionLength, box.Caption.size());
    }
    static std::string Trimmed(const std::string& Name) { return EditorText::Trimmed(Name); }
};

// The count is asserted first, so indexing both tables by the same index stays in bounds and
// compares them row by row.
TEST(EditorRows, ThePagesFramesAndLabelsAreThoseOfTheTable) {
    ASSERT_EQ(std::size(EditorRowTable), ParameterRowCount);
    for (std::size_t index = 0; index < ParameterRowCount; ++index) {
        const ExpectedRow& expected = EditorRowTable[index];
        const ParameterRow& row = ParameterRows()[index];
        SCOPED_TRACE(expected.BoxName);
        EXPECT_STREQ(row.BoxName, expected.BoxName);
        EXPECT_STREQ(row.Page, expected.Page);
        EXPECT_STREQ(row.Frame, expected.Frame);
        EXPECT_STREQ(row.Label, expected.Label);
    }
}

// Row index goes to lower in column index%8 and upper in (index+1)%8, spreading rows over all
// columns. For example, row 9 writes its lower limit to column 1 and its upper to column 2. After
// OK, each value is read back through Show and compared numerically.
TEST_F(RangeCheckTest, EveryRowAcceptsBothLimits) {
    for (std::size_t index = 0; index < std::size(EditorRowTable); ++index) {
        const ExpectedRow& row = EditorRowTable[index];
        Type(row.BoxName, static_cast<std::int16_t>(index % 8), row.Lower);
        Type(row.BoxName, static_cast<std::int16_t>((index + 1) % 8), row.Upper);
    }
    OkForThisRunOnly();
    ASSERT_TRUE(editor->Hidden());
    for (std::size_t index = 0; index < std::size(EditorRowTable); ++index) {
        const ExpectedRow& row = EditorRowTable[index];
        const ParameterRow& bound = ParameterRows()[ParameterRowIndex(row.BoxName)];
        const auto lower = static_cast<std::int16_t>(index % 8);
        const auto upper = static_cast<std::int16_t>((index + 1) % 8);
        EXPECT_EQ(NumberText::Read(bound.Show(current, lower)), std::stod(row.Lower))
            << row.BoxName;
        EXPECT_EQ(NumberText::Read(bound.Show(current, upper)), std::stod(row.Upper))
            << row.BoxName;
    }
}

TEST_F(RangeCheckTest, EveryRowRefusesJustPastEitherLimitWithItsMessage) {
    for (std::size_t index = 0; index < std::size(EditorRowTable); ++index) {
        const ExpectedRow& row = EditorRowTable[index];
        const auto column = static_cast<std::int16_t>(index % 8);
        // The stored text is put back after both refusals, so only one box is out of range at a
        // time and the final OK succeeds.
        const std::string stored = Box(row.BoxName, column);
        for (const char* outside : {row.BelowLower, row.AboveUpper}) {
            SCOPED_TRACE(std::string(row.BoxName) + " " + outside);
            Type(row.BoxName, column, outside);
            ExpectOkRefused(row, column);
            EXPECT_EQ(Box(row.BoxName, column), outside) << "the tutor's text stays";
        }
        Type(row.BoxName, column, stored);
    }
    editor->cmdOKClick();
    EXPECT_TRUE(editor->Hidden()) << "every box is back in range";
}

// The range is checked on the typed value, not the rounded one: 120.4 would round to 120 but is
// refused, while 119.6 passes and is stored as 120.
TEST_F(RangeCheckTest, ValuesAreCheckedAsTypedBeforeRounding) {
    const ExpectedRow& left = ExpectedRowOf("txtLeftThreshold");
    for (const char* typed : {"120.4", "120.6", "-10.4"}) {
        SCOPED_TRACE(typed);
        Type("txtLeftThreshold", 2, typed);
        ExpectOkRefused(left, 2);
    }
    Type("txtLeftThreshold", 2, "119.6");
    OkForThisRunOnly();
    EXPECT_EQ(current.GetLabsThreshSignal(2), 120);
}

// With two boxes out of range, the message names the one checked first. Column 0 comes before
// column 1 whatever the row. Within a column, left threshold comes before right, right NOHL before
// left, and bone R to L before right earphone NOHL.
TEST_F(RangeCheckTest, ColumnsAreCheckedBeforeRowsAndRightNohlBeforeLeft) {
    struct Entry {
        const char* BoxName;
        std::int16_t Column;
        const char* Text;
    };
    struct Case {
        Entry First;
        Entry Second;
        const char* Reported; // the box named in the message
        std::int16_t Column;
    };
    const Case cases[] = {
        {{"txtLeftThreshold", 1, "121"}, {"txtLboneNOHL", 0, "-1"}, "txtLboneNOHL", 0},
        {{"txtRightThreshold", 2, "121"}, {"txtLeftThreshold", 2, "121"}, "txtLeftThreshold", 2},
        {{"txtLboneNOHL", 0, "-1"}, {"txtRboneNOHL", 0, "-1"}, "txtRboneNOHL", 0},
        {{"txtLearphoneNOHL", 3, "101"}, {"txtRearphoneNOHL", 3, "101"}, "txtRearphoneNOHL", 3},
        {{"txtRearphoneNOHL", 5, "101"}, {"txtBoneRtoL", 5, "31"}, "txtBoneRtoL", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reported);
        // Reopening drops the previous case's edits.
        Open();
        Type(c.First.BoxName, c.First.Column, c.First.Text);
        Type(c.Second.BoxName, c.Second.Column, c.Second.Text);
        ExpectOkRefused(ExpectedRowOf(c.Reported), c.Column);
    }
}

// Empty or non-numeric text reads as 0. This is refused in the first three rows, whose range
// excludes 0, and accepted in the left threshold and left effect.
TEST_F(RangeCheckTest, TextsWithoutANumberReadAsZero) {
    struct Case {
        const char* BoxName;
        const char* Typed;
    };
    for (const Case& c : {Case{"txtEarphoneLtoR", ""}, Case{"txtLeftCentralThresh", "abc"},
                          Case{"txtInsertRtoL", "x75"}}) {
        SCOPED_TRACE(c.BoxName);
        Type(c.BoxName, 4, c.Typed);
        ExpectOkRefused(ExpectedRowOf(c.BoxName), 4);
        Open();
    }
    Type("txtLeftThreshold", 4, "");
    Type("txtLeftEffect", 4, "abc");
    OkForThisRunOnly();
    EXPECT_TRUE(editor->Hidden());
    EXPECT_EQ(current.GetLabsThreshSignal(4), 0);
    EXPECT_EQ(current.GetLeffMasker(4), 0);
}

// Traced per column: digits up to the first letter, inner blanks skipped, &H hexadecimal, &o
// octal, an exponent, and surrounding whitespace. For example, "&H1F" gives 31 and " 1 2" gives
// 12.
TEST_F(RangeCheckTest, NumbersAreReadAsTheBoxesHaveAlwaysReadThem) {
    const std::pair<const char*, std::int16_t> cases[8] = {
        {"12abc", 12}, {" 1 2", 12}, {"&H1F", 31}, {"&o17", 15},
        {"", 0},       {"abc", 0},   {"1E1", 10},  {"\t-7\n", -7},
    };
    for (std::int16_t column = 0; column < 8; ++column) {
        Type("txtLeftThreshold", column, cases[column].first);
    }
    OkForThisRunOnly();
    ASSERT_TRUE(editor->Hidden());
    for (std::int16_t column = 0; column < 8; ++column) {
        EXPECT_EQ(current.GetLabsThreshSignal(column), cases[column].second) << cases[column].first;
    }
}

// Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -1.5 to -2, -2.5 to -2, -0.5 to 0. 2.49 is
// below the half and gives 2.
TEST_F(RangeCheckTest, IntegersAreStoredHalfToEven) {
    const std::pair<const char*, std::int16_t> widths[] = {{"2.5", 2}, {"3.5", 4},   {"0.5", 0},
                                                           {"1.5", 2}, {"19.5", 20}, {"2.49", 2}};
    const std::pair<const char*, std::int16_t> thresholds[] = {
        {"-0.5", 0}, {"-1.5", -2}, {"-9.5", -10}, {"119.5", 120}, {"-2.5", -2}};
    for (std::int16_t column = 0; column < 6; ++column) {
        Type("txtLeftWidth", column, widths[column].first);
    }
    for (std::int16_t column = 0; column < 5; ++column) {
        Type("txtLeftThreshold", column, thresholds[column].first);
    }
    OkForThisRunOnly();
    ASSERT_TRUE(editor->Hidden());
    for (std::int16_t column = 0; column < 6; ++column) {
        EXPECT_EQ(current.GetLfnWidth(column), widths[column].second) << widths[column].first;
    }
    for (std::int16_t column = 0; column < 5; ++column) {
        EXPECT_EQ(current.GetLabsThreshSignal(column), thresholds[column].second)
            << thresholds[column].first;
    }
}

// Slopes keep the typed float, so 0.333 stays 0.333. They are shown with two decimals, so the same
// value appears as "0.33".
TEST_F(RangeCheckTest, SlopesAreStoredAsFloatsAndShownWithTwoDecimals) {
    const std::pair<const char*, float> slopes[] = {
        {"0.75", 0.75f}, {".5", 0.5f}, {"0.333", 0.333f}, {"1", 1.0f}, {"0", 0.0f}};
    for (std::int16_t column = 0; column < 5; ++column) {
        Type("txtRightCentralSlope", column, slopes[column].first);
    }
    OkForThisRunOnly();
    ASSERT_TRUE(editor->Hidden());
    for (std::int16_t column = 0; column < 5; ++column) {
        EXPECT_EQ(current.GetRcentMaskSlope(column), slopes[column].second);
    }

    // Shown again from the file: a saved copy of the same boxes.
    services.AnswerNewPatient(NewPatientResult::Compose("", "Slopes"));
    editor->cmdSavePatientClick();
    editor->PatientListClick(1);
    const char* shown[] = {"0.75", "0.50", "0.33", "1.00", "0.00"};
    for (std::int16_t column = 0; column < 5; ++column) {
        EXPECT_EQ(Box("txtRightCentralSlope", column), shown[column]);
    }
}

// A refused OK leaves every typed box as it is, including those in range. Correcting the bad one
// is then enough, and the focus request is gone after success.
TEST_F(RangeCheckTest, AFailedOkKeepsTheEditsForASecondOk) {
    Type("txtLeftThreshold", 0, "35");
    Type("txtEarphoneRtoL", 6, "30");
    ExpectOkRefused(ExpectedRowOf("txtEarphoneRtoL"), 6);
    EXPECT_EQ(Box("txtLeftThreshold", 0), "35");
    Type("txtEarphoneRtoL", 6, "45");
    OkForThisRunOnly();
    EXPECT_TRUE(editor->Hidden());
    EXPECT_FALSE(editor->FocusRequest().has_value());
    EXPECT_EQ(current.GetLabsThreshSignal(0), 35);
    EXPECT_EQ(current.GetRearphoneToL(6), 45);
}

// Focus removes only leading blanks. Tabs and inner or trailing blanks stay, and the remaining
// text is selected whole.
TEST_F(RangeCheckTest, ABoxGettingTheFocusLosesItsLeadingBlanksAndIsSelectedWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"  25", "25"}, {"", ""}, {"  -1 0 ", "-1 0 "}, {"\t5", "\t5"}};
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        Type("txtBoneLtoR", 7, typed);
        editor->ParameterBoxGotFocus("txtBoneLtoR", 7);
        const ControlState& box = Controls().Boxes("txtBoneLtoR")[7];
        EXPECT_EQ(box.Caption, kept);
        EXPECT_EQ(box.SelectionStart, 0u);
        EXPECT_EQ(box.SelectionLength, std::string(kept).size());
    }
}

} // namespace
