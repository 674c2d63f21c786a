/*
 * Installs itself as the user interface for its lifetime and checks each message box or choice
 * against a queue of expectations, answering with the expected answer. Every box shown is
 * recorded. A box with nothing queued fails the test and gets the cancel or escape answer, and
 * each expectation left at destruction fails it too.
 */
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>

ScriptedUserInterface::ScriptedUserInterface() {
    Ui::SetUserInterface(this);
}

ScriptedUserInterface::~ScriptedUserInterface() {
    // Uninstalls before reporting leftovers, and each unmet expectation is reported separately.
    Ui::SetUserInterface(nullptr);
    for (const Expectation& expected : m_Expected) {
        ADD_FAILURE() << "expected message box never shown: \"" << expected.Text << "\"";
    }
}

ScriptedUserInterface& ScriptedUserInterface::Expect(Expectation Box) {
    m_Expected.push_back(std::move(Box));
    return *this;
}

ScriptedUserInterface& ScriptedUserInterface::ExpectWarning(std::string Text) {
    return Expect({std::move(Text), Ui::StyleExclamationOk, "", Ui::ButtonOk});
}

ScriptedUserInterface& ScriptedUserInterface::ExpectDiskError(std::string Text, std::int16_t Style,
                                                              std::int16_t Answer) {
    return Expect({std::move(Text), Style, "Disk Error", Answer});
}

std::vector<std::string> ScriptedUserInterface::ShownTexts() const {
    std::vector<std::string> texts;
    for (const Box& box : m_Shown) {
        texts.push_back(box.Text);
    }
    return texts;
}

// The box is recorded before checking, so ShownTexts also lists unexpected boxes. Text is always
// compared; style and title only where the expectation sets them.
std::optional<ScriptedUserInterface::Expectation> ScriptedUserInterface::Next(const Box& Shown) {
    m_Shown.push_back(Shown);
    if (m_Expected.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << Shown.Text << "\" (style 0x" << std::hex
                      << Shown.Style << std::dec << ", title \"" << Shown.Title << "\")";
        return std::nullopt;
    }
    Expectation expected = std::move(m_Expected.front());
    m_Expected.pop_front();
    EXPECT_EQ(Shown.Text, expected.Text) << "message box text";
    if (expected.Style) {
        EXPECT_EQ(Shown.Style, *expected.Style) << "style of the box \"" << Shown.Text << "\"";
    }
    if (expected.Title) {
        EXPECT_EQ(Shown.Title, *expected.Title) << "title of the box \"" << Shown.Text << "\"";
    }
    return expected;
}

std::int16_t ScriptedUserInterface::MessageBox(const std::string& Text, std::int16_t Style,
                                               const std::string& Title) {
    const std::optional<Expectation> expected = Next({Text, Style, Title});
    if (!expected) {
        return Ui::ButtonCancel;
    }
    // A plain box must not have been scripted as a named choice; its answer comes from the
    // expectation's Answer.
    EXPECT_FALSE(expected->Choice) << "a standard box where named answers were expected: " << Text;
    return expected->Answer;
}

std::size_t ScriptedUserInterface::Choose(const Ui::Choice& Question) {
    // Choices are matched as boxes with ChoiceStyle and the application title, so an expectation
    // that sets a style or title must use those.
    const std::optional<Expectation> expected =
        Next({Question.Text, ChoiceStyle, Ui::ApplicationTitle});
    if (!expected) {
        return Question.Escape;
    }
    // An empty expected Answers list skips checking the answers offered.
    if (!expected->Answers.empty()) {
        EXPECT_EQ(Question.Answers, expected->Answers) << "answers of \"" << Question.Text << "\"";
    }
    const auto chosen = std::find(Question.Answers.begin(), Question.Answers.end(),
                                  expected->Choice.value_or(""));
    if (chosen == Question.Answers.end()) {
        ADD_FAILURE() << "no answer \"" << expected->Choice.value_or("") << "\" to \""
                      << Question.Text << "\"";
        return Question.Escape;
    }
    return static_cast<std::size_t>(chosen - Question.Answers.begin());
}
