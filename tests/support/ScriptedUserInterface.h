#pragma once

#include "base/UserInterface.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A message-box service for tests. It installs itself for its lifetime, answers each box from a
// queue of expected boxes, records every box it is shown, and fails the test on a box it did not
// expect, on a box that differs from the one expected, and on expected boxes never shown.
//
//     ScriptedUserInterface ui;
//     ui.ExpectWarning("Internal error in file index");
//     ui.Expect({.Text = "Save the session?", .Choice = "Discard"});
//     ui.Expect({.Text = "File not found", .Style = Ui::StyleExclamationRetryCancel,
//                .Title = "Disk Error", .Answer = Ui::ButtonRetry});
//     ... run the code under test ...
//     EXPECT_EQ(ui.ShownTexts(), (std::vector<std::string>{...}));  // optional
class ScriptedUserInterface final : public Ui::UserInterface {
public:
    struct Box {
        std::string Text{};
        std::int16_t Style;
        std::string Title;
    };
    // The style recorded for a question with named answers.
    static constexpr std::int16_t ChoiceStyle = -1;
    // Style and Title are checked only when given. A question with named answers (Choose) is
    // answered with the button captioned Choice, and Answers are checked when given.
    struct Expectation {
        std::string Text{};
        std::optional<std::int16_t> Style{};
        std::optional<std::string> Title{};
        std::int16_t Answer = Ui::ButtonOk;
        std::optional<std::string> Choice{};
        std::vector<std::string> Answers{};
    };

    ScriptedUserInterface();
    ~ScriptedUserInterface() override;
    ScriptedUserInterface(const ScriptedUserInterface&) = delete;
    ScriptedUserInterface& operator=(const ScriptedUserInterface&) = delete;

    ScriptedUserInterface& Expect(Expectation Box);
    // A ShowWarning box: exclamation icon, OK button, empty caption.
    ScriptedUserInterface& ExpectWarning(std::string Text);
    // The file-error question of FileErrorAction, answered with Answer.
    ScriptedUserInterface& ExpectDiskError(std::string Text, std::int16_t Style,
                                           std::int16_t Answer);

    // Every box shown so far, in order, expected or not.
    const std::vector<Box>& Shown() const { return m_Shown; }
    std::vector<std::string> ShownTexts() const;
    // Expected boxes not shown yet.
    std::size_t Pending() const { return m_Expected.size(); }

    std::int16_t MessageBox(const std::string& Text, std::int16_t Style,
                            const std::string& Title) override;
    std::size_t Choose(const Ui::Choice& Question) override;

private:
    // The next expectation, checked against the box shown; empty when none was expected.
    std::optional<Expectation> Next(const Box& Shown);

    std::deque<Expectation> m_Expected;
    std::vector<Box> m_Shown;
};
