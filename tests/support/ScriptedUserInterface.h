#pragma once

#include "database/modCommon.h"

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
//     ui.Expect({.Text = "File not found", .Style = modCommon::StyleExclamationRetryCancel,
//                .Title = "Disk Error", .Answer = modCommon::ButtonRetry});
//     ... run the code under test ...
//     EXPECT_EQ(ui.ShownTexts(), (std::vector<std::string>{...}));  // optional
class ScriptedUserInterface final : public modCommon::UserInterface {
public:
    struct Box {
        std::string Text{};
        std::int16_t Style;
        std::string Title;
    };
    // Style and Title are checked only when given.
    struct Expectation {
        std::string Text{};
        std::optional<std::int16_t> Style{};
        std::optional<std::string> Title{};
        std::int16_t Answer = modCommon::ButtonOk;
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

private:
    std::deque<Expectation> m_Expected;
    std::vector<Box> m_Shown;
};
