/*
 * Drives the new-patient dialog through its change and click handlers and checks its result text,
 * then checks the parser that reads that text back. The dialog is built with a flag that decides
 * whether the password boxes are shown. On OK it checks the name, then the passwords if they are
 * shown, and either hides itself with a result or warns and stays open. The result joins the
 * upper-cased password and the trimmed name with a NUL separator; Cancel answers the word Cancel.
 */
#include "editor/NewPatientForm.h"
#include "editor/NewPatientResult.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

TEST(NewPatientFormTest, OpeningAsksForThePasswordOnlyWhenTold) {
    for (const bool ask : {true, false}) {
        SCOPED_TRACE(ask);
        // The dialog is constructed const, so opening it alone must set every caption and
        // visibility checked below.
        const NewPatientForm dialog(ask);
        const NewPatientForm::NewPatientControls& c = dialog.Controls();
        EXPECT_EQ(dialog.PasswordMode(), ask);
        EXPECT_EQ(c.Window.Caption, "Save New Patient");
        EXPECT_EQ(c.Label3.Caption, "Enter name for patient (max, 32 char)");
        EXPECT_TRUE(c.NewPatientText.Visible);
        EXPECT_EQ(c.NewPatientText.Caption, "");
        for (const ControlState* password :
             {&c.Label1, &c.Password1Text, &c.Label2, &c.Password2Text}) {
            // The four password controls follow the flag, while the name box is always visible.
            EXPECT_EQ(password->Visible, ask) << password->Caption;
        }
        EXPECT_EQ(c.Label1.Caption, "Enter password");
        EXPECT_EQ(c.Label2.Caption, "Repeat password");
        EXPECT_EQ(c.cmdOK.Caption, "&OK");
        EXPECT_EQ(c.cmdCancel.Caption, "&Cancel");
        EXPECT_FALSE(dialog.Hidden());
        EXPECT_EQ(dialog.ResultText(), "");
    }
}

TEST(NewPatientFormTest, WithoutPasswordTheResultIsTheSeparatorAndTheTrimmedName) {
    // The s suffix is needed because a plain literal would end at the embedded NUL and lose the
    // name.
    const std::pair<const char*, std::string> cases[] = {
        {"  Eva  ", "\0Eva"s}, {"Anna Berg", "\0Anna Berg"s}};
    for (const auto& [typed, result] : cases) {
        SCOPED_TRACE(typed);
        NewPatientForm dialog(false);
        dialog.NewPatientTextChange(typed);
        // The password typed while the boxes are hidden does not reach the result, which keeps an
        // empty password before the separator.
        dialog.Password1TextChange("ignored");
        dialog.cmdOKClick();
        EXPECT_TRUE(dialog.Hidden());
        EXPECT_EQ(dialog.ResultText(), result);
        EXPECT_EQ(dialog.Controls().Password1Text.Caption, "") << "a hidden box takes no text";
    }
}

// A name the file cannot hold as it is, is refused before anything is saved, and the dialog
// tells the room the name takes as it is typed.
TEST(NewPatientFormTest, TheNameMustBeOneTheFileHoldsAsItIs) {
    // The limit is exactly 32 characters, so 32 x are accepted and 33 are refused.
    const std::string longest(32, 'x');
    // Blank-only names count as empty because the name is trimmed before it is checked.
    const std::pair<std::string, const char*> refused[] = {
        {"", "Enter a name for the patient."},
        {"   ", "Enter a name for the patient."},
        {longest + "y", "The name has 33 characters; a patient's name holds at most 32."},
        {"\xe6\x97\xa5\xe6\x9c\xac Sato \xe6\x97\xa5",
         "The patient file cannot hold these characters of the name: \xe6\x97\xa5 \xe6\x9c\xac. "
         "Use the letters of Western European languages."},
    };
    for (const auto& [typed, warning] : refused) {
        SCOPED_TRACE(typed);
        // A fresh ScriptedUserInterface for each case keeps one case's expected warning from
        // carrying over into the next.
        ScriptedUserInterface ui;
        NewPatientForm dialog(false);
        dialog.NewPatientTextChange(typed);
        ui.ExpectWarning(warning);
        dialog.cmdOKClick();
        EXPECT_FALSE(dialog.Hidden());
        EXPECT_EQ(dialog.Controls().NewPatientText.Caption, typed) << "the entry stays";
    }
    // The accepted names are the exact limit and letters of the code page written as UTF-8 bytes;
    // the question mark is an ordinary character.
    for (const std::string& accepted : {longest, std::string("Zo\xc3\xab \xc3\x86" "bel\xc3\xb8 ?")}) {
        NewPatientForm dialog(false);
        dialog.NewPatientTextChange(accepted);
        dialog.cmdOKClick();
        EXPECT_TRUE(dialog.Hidden()) << accepted;
    }
    NewPatientForm dialog(false);
    EXPECT_EQ(dialog.Controls().NameLength.Caption, "0 of 32 characters");
    // The counter counts the characters of the trimmed name: " Zoë " is six bytes, Zoë alone is
    // four bytes, and it counts as 3 characters.
    dialog.NewPatientTextChange(" Zo\xc3\xab ");
    EXPECT_EQ(dialog.Controls().NameLength.Caption, "3 of 32 characters");
}

TEST(NewPatientFormTest, PasswordsMustMatchFirstAndThenBeLongEnough) {
    struct Case {
        const char* First;
        const char* Second;
        const char* Warning; // nullptr: accepted
        std::string Result;
    };
    // Matching is checked before length, so abc and abd get the mismatch warning, not the length
    // warning. The match is case-sensitive, as secret and SECRET show, even though the stored
    // result is upper-cased. Length counts characters: "étés" is four characters in six bytes and
    // is refused, while "étés!" has five and is accepted.
    const Case cases[] = {
        {"secret", "SECRET", "Passwords do not match. Please re-enter", ""},
        {"abc", "abd", "Passwords do not match. Please re-enter", ""},
        {"abcd", "abcd", "Password must be at least 5 characters long", ""},
        {"", "", "Password must be at least 5 characters long", ""},
        {"\u00e9t\u00e9s", "\u00e9t\u00e9s", "Password must be at least 5 characters long", ""},
        {"secret", "secret", nullptr, "SECRET\0Eva"s},
        {"\u00e9t\u00e9s!", "\u00e9t\u00e9s!", nullptr, "\u00c9T\u00c9S!\0Eva"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.First);
        ScriptedUserInterface ui;
        NewPatientForm dialog(true);
        // The leading blank of " Eva" is trimmed away in every accepted result.
        dialog.NewPatientTextChange(" Eva");
        dialog.Password1TextChange(c.First);
        dialog.Password2TextChange(c.Second);
        if (c.Warning != nullptr) {
            ui.ExpectWarning(c.Warning);
        }
        dialog.cmdOKClick();
        EXPECT_EQ(dialog.Hidden(), c.Warning == nullptr);
        EXPECT_EQ(dialog.ResultText(), c.Result);
        // A refused entry keeps both password boxes exactly as typed.
        EXPECT_EQ(dialog.Controls().Password1Text.Caption, c.First) << "entries stay";
        EXPECT_EQ(dialog.Controls().Password2Text.Caption, c.Second);
    }
}

TEST(NewPatientFormTest, CancelAnswersCancel) {
    NewPatientForm dialog(true);
    dialog.NewPatientTextChange("Eva");
    dialog.cmdCancelClick();
    EXPECT_TRUE(dialog.Hidden());
    EXPECT_EQ(dialog.ResultText(), "Cancel");
}

TEST(NewPatientFormTest, EveryControlIsFoundByName) {
    const NewPatientForm dialog(true);
    const ControlList list = dialog.ListControls();
    for (const char* name : {"NewPatientForm", "Label3", "NewPatientText", "Label1",
                             "Password1Text", "Label2", "Password2Text", "cmdOK", "cmdCancel"}) {
        // Every control can be found by its name; the window itself is found under the form's
        // name.
        EXPECT_NE(list.Find(name), nullptr) << name;
    }
    EXPECT_EQ(list.Find("NewPatientForm")->Caption, "Save New Patient");
}

// Parse accepts a text only if it contains a NUL. The part before the first NUL is the password
// and everything after it, later NULs included, is the name. Compose joins the parts again, so
// each accepted case returns to its own text.
TEST(NewPatientResultTest, AResultHoldsANewPatientOnlyWithItsSeparator) {
    struct Case {
        std::string Text;
        std::optional<NewPatientResult::NewPatient> Expected;
    };
    const Case cases[] = {
        {"Cancel", std::nullopt},
        {"", std::nullopt},
        {"Eva", std::nullopt},
        {"\0Eva"s, NewPatientResult::NewPatient{"", "Eva"}},
        {"SECRET\0Eva"s, NewPatientResult::NewPatient{"SECRET", "Eva"}},
        {"SECRET\0"s, NewPatientResult::NewPatient{"SECRET", ""}},
        {"A\0B\0C"s, NewPatientResult::NewPatient{"A", "B\0C"s}},
    };
    for (const Case& c : cases) {
        const auto parsed = NewPatientResult::Parse(c.Text);
        ASSERT_EQ(parsed.has_value(), c.Expected.has_value()) << c.Text;
        if (parsed) {
            EXPECT_EQ(parsed->Password, c.Expected->Password);
            EXPECT_EQ(parsed->Name, c.Expected->Name);
            EXPECT_EQ(NewPatientResult::Compose(parsed->Password, parsed->Name), c.Text);
        }
    }
}

} // namespace
