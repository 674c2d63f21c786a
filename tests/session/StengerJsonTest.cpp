/*
 * Checks that Stenger tests written by SessionJson read back equal to the record, that a file
 * without the stenger member reads as none, and that an unknown poorer-ear value is refused with
 * FileFormatError.
 */
#include "audiogram/FileFormatError.h"
#include "session/SessionJson.h"

#include <gtest/gtest.h>

namespace {

SessionRecord WithStengerTests() {
    SessionRecord session;
    session.PatientName = "Stenger";
    session.StengerTests = {{1000, Ear::Right, 15, 75, true, 45},
                            {2000, Ear::Left, 20, 45, false, std::nullopt}};
    return session;
}

TEST(StengerJson, TestsComeBackWithTheSession) {
    const SessionRecord session = WithStengerTests();
    EXPECT_EQ(SessionJson::Read(SessionJson::Write(session)), session);
}

TEST(StengerJson, AFileWithoutThemReadsAsNone) {
    std::string text = SessionJson::Write(SessionRecord{});
    // Relies on the writer putting the member on its own line, indented two spaces after a comma.
    const auto member = text.find(",\n  \"stenger\"");
    ASSERT_NE(member, std::string::npos);
    // Erases from the comma before the member up to the next newline, so the previous line ends
    // the way a last member does.
    text.erase(member, text.find('\n', member + 2) - member);
    EXPECT_TRUE(SessionJson::Read(text).StengerTests.empty());
}

TEST(StengerJson, ADamagedTestIsRefused) {
    std::string text = SessionJson::Write(WithStengerTests());
    const auto ear = text.find("\"poorer_ear\":\"right\"");
    ASSERT_NE(ear, std::string::npos);
    // 20 is the length of "poorer_ear":"right" with its quotes, so only that member is replaced.
    text.replace(ear, 20, "\"poorer_ear\":\"both\"");
    EXPECT_THROW(SessionJson::Read(text), FileFormatError);
}

} // namespace
