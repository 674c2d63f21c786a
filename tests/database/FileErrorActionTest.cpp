// The message-box service and the file-error question.
#include "base/UserInterface.h"
#include "database/FileErrorAction.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace FileErrors; using namespace Ui;

struct Question {
    std::int16_t ErrorNumber;
    const char* Message;
    std::int16_t Style;
};

const Question Questions[] = {
    {52, "File name is not acceptable", 0x35},
    {53, "File not found", 0x35},
    {54, "Cannot open file for that type of access", 0x35},
    {55, "File is already open", 0x35},
    {57, "Internal disk error", 0x31},
    {61, "Disk is full. Continue?", 0x24},
    {62, "An attempt was made to read past the end of file", 0x35},
    {64, "File name is not acceptable", 0x35},
    {68, "Device is unavailable", 0x35},
    {71, "Insert a disk into the drive and close drive door", 0x31},
    {76, "Path does not exist", 0x35},
};

const Question& QuestionOf(std::int16_t ErrorNumber) {
    return *std::find_if(std::begin(Questions), std::end(Questions),
                         [&](const Question& q) { return q.ErrorNumber == ErrorNumber; });
}

TEST(FileErrorAction, AsksTheKnownErrorsUnderDiskError) {
    for (const Question& question : Questions) {
        ScriptedUserInterface ui;
        ui.ExpectDiskError(question.Message, question.Style, ButtonCancel);
        EXPECT_EQ(FileErrorAction(question.ErrorNumber), FileActionGiveUp) << question.ErrorNumber;
    }
}

TEST(FileErrorAction, MapsEveryButtonToItsAction) {
    struct Answer {
        std::int16_t ErrorNumber;
        std::int16_t Button;
        std::int16_t Action;
    };
    const Answer answers[] = {
        {53, ButtonRetry, FileActionRetry}, {53, ButtonCancel, FileActionGiveUp},
        {57, ButtonOk, FileActionRetry},    {57, ButtonCancel, FileActionGiveUp},
        {61, ButtonYes, FileActionPassOn},  {61, ButtonNo, FileActionGiveUp},
    };
    for (const Answer& answer : answers) {
        ScriptedUserInterface ui;
        const Question& question = QuestionOf(answer.ErrorNumber);
        ui.ExpectDiskError(question.Message, question.Style, answer.Button);
        EXPECT_EQ(FileErrorAction(answer.ErrorNumber), answer.Action)
            << answer.ErrorNumber << " answered " << answer.Button;
    }
}

TEST(FileErrorAction, OtherNumbersArePassedOnWithoutAQuestion) {
    ScriptedUserInterface ui;
    for (const std::int16_t number : {0, 51, 56, 58, 63, 70, 75, 77, -1, 32767}) {
        EXPECT_EQ(FileErrorAction(number), FileActionPassOn) << number;
    }
    EXPECT_TRUE(ui.Shown().empty());
}

TEST(MessageBoxes, WarningHasTheExclamationIconAnOkButtonAndAnEmptyCaption) {
    ScriptedUserInterface ui;
    ui.ExpectWarning("Careful");
    ShowWarning("Careful");
    ASSERT_EQ(ui.Shown().size(), 1u);
    EXPECT_EQ(ui.Shown()[0].Style, 0x30);
    EXPECT_EQ(ui.Shown()[0].Title, "");
}

TEST(MessageBoxes, AskUserPassesTheBoxOnAndReturnsTheButton) {
    ScriptedUserInterface ui;
    ui.Expect(
        {.Text = "Sure?", .Style = StyleQuestionYesNo, .Title = "Caption", .Answer = ButtonNo});
    EXPECT_EQ(AskUser("Sure?", StyleQuestionYesNo, "Caption"), ButtonNo);
}

TEST(MessageBoxes, WithoutAnInstalledServiceNothingIsShownAndQuestionsAreCancelled) {
    SetUserInterface(nullptr);
    ShowWarning("nobody sees this");
    EXPECT_EQ(AskUser("Anyone?", StyleExclamationRetryCancel, "Disk Error"), ButtonCancel);
    EXPECT_EQ(FileErrorAction(53), FileActionGiveUp);
    EXPECT_EQ(FileErrorAction(61), FileActionGiveUp);
}

TEST(ScriptedUserInterfaceFake, FailsTheTestOnABoxItDidNotExpect) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface ui;
            EXPECT_EQ(AskUser("Surprise", StyleExclamationOk, ""), ButtonCancel);
        },
        "unexpected message box: \"Surprise\"");
}

TEST(ScriptedUserInterfaceFake, FailsTheTestOnADifferentBox) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface ui;
            ui.Expect({.Text = "Expected", .Style = StyleExclamationOk});
            ShowWarning("Shown instead");
        },
        "message box text");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface ui;
            ui.Expect({.Text = "Expected", .Title = "Disk Error"});
            ShowWarning("Expected");
        },
        "title of the box");
}

TEST(ScriptedUserInterfaceFake, FailsTheTestOnABoxNeverShown) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface ui;
            ui.ExpectWarning("Never");
        },
        "expected message box never shown: \"Never\"");
}

TEST(ScriptedUserInterfaceFake, RecordsEveryBoxInOrder) {
    ScriptedUserInterface ui;
    ui.ExpectWarning("one").Expect({.Text = "two", .Answer = ButtonRetry});
    ShowWarning("one");
    EXPECT_EQ(AskUser("two", StyleExclamationRetryCancel, "T"), ButtonRetry);
    EXPECT_EQ(ui.ShownTexts(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ui.Shown()[1].Title, "T");
    EXPECT_EQ(ui.Pending(), 0u);
}

} // namespace
