/*
 * Checks EventBoundary::Run, which runs an event against a state object. On success the event's
 * changes stay and Run returns true. On overflow, range or file errors it puts the state back as
 * it was before the event, shows a stop message titled Orvik and returns false. Any other
 * exception passes on to the caller. ScriptedUserInterface holds the message boxes each test
 * expects, in order.
 */
#include "base/EventBoundary.h"
#include "base/UserInterface.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SomeState {
    std::vector<int> Values{1, 2};
    std::string Text = "before";
};

// An event that changes the state halfway and then fails with Fault.
template <typename Fault> auto FailingEvent(SomeState& State, Fault Error) {
    // Captures the state by reference, so the partial changes land in the same object that Run
    // must put back.
    return [&State, Error] {
        State.Values.push_back(3);
        State.Text = "halfway";
        throw Error;
    };
}

TEST(EventBoundaryTest, AnEventThatSucceedsKeepsItsChanges) {
    ScriptedUserInterface ui;
    SomeState state;
    EXPECT_TRUE(EventBoundary::Run(state, [&] { state.Text = "after"; }));
    EXPECT_EQ(state.Text, "after");
}

TEST(EventBoundaryTest, OverflowAndIndexFaultsAreShownAndUndone) {
    ScriptedUserInterface ui;
    ui.Expect({.Text = "The last action could not be completed and was undone: 16-bit overflow",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    ui.Expect({.Text = "The last action could not be completed and was undone: index 9",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    SomeState state;
    // Each failure shows its exception text after one fixed sentence, in the order the messages
    // were expected above.
    EXPECT_FALSE(
        EventBoundary::Run(state, FailingEvent(state, std::overflow_error("16-bit overflow"))));
    EXPECT_FALSE(EventBoundary::Run(state, FailingEvent(state, std::out_of_range("index 9"))));
    // Neither the pushed 3 nor the "halfway" text survives either event, so Run restores the whole
    // state, vector included.
    EXPECT_EQ(state.Values, (std::vector<int>{1, 2}));
    EXPECT_EQ(state.Text, "before");
}

TEST(EventBoundaryTest, AFileErrorNamesTheFileAndWarnsItMayBeIncomplete) {
    ScriptedUserInterface ui;
    // The message joins the file path, the system's text and the error number, and warns that the
    // file may be incomplete.
    ui.Expect({.Text = "The file /data/x.dat could not be read or written: Disk is full (error "
                       "61). The file may be incomplete.",
               .Style = Ui::StyleStopOk,
               .Title = "Orvik"});
    SomeState state;
    EXPECT_FALSE(EventBoundary::Run(
        state, FailingEvent(state, FileError(61, "Disk is full", "/data/x.dat"))));
    EXPECT_EQ(state.Text, "before");
}

TEST(EventBoundaryTest, OtherExceptionsGoOnToTheCaller) {
    ScriptedUserInterface ui;
    SomeState state;
    // No message box is expected, so a logic_error is neither shown nor caught.
    EXPECT_THROW(EventBoundary::Run(state, FailingEvent(state, std::logic_error("bug"))),
                 std::logic_error);
}

} // namespace
