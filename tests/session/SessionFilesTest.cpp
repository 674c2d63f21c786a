/*
 * Tests reading and writing session records: SessionJson turns a record into JSON text and back,
 * SessionFile saves and opens it on disk, and LogCsv writes a session log as a table. Damaged text
 * is made by editing the JSON of the SessionSamples session, and it must be refused with a
 * FileFormatError whose message contains the given words. SessionFile must leave a file it cannot
 * read exactly as it found it.
 */
#include "SessionSamples.h"
#include "audiogram/FileFormatError.h"
#include "session/LogCsv.h"
#include "session/SessionFile.h"
#include "session/SessionJson.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>

namespace {

// Edits only the first occurrence. A marker absent from the text is itself a failure, and the text
// comes back unchanged so that the read still runs.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
    const std::size_t at = Text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    return at == std::string::npos ? Text : Text.replace(at, From.size(), To);
}

std::string ReadText(const std::filesystem::path& Path) {
    std::ifstream file(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SessionJson, ASessionComesBackAsItWasWritten) {
    const SessionRecord session = SessionSamples::Session();
    const std::string text = SessionJson::Write(session);
    EXPECT_EQ(SessionJson::Read(text), session);
    // rfind from position 0 can only match at the start, so this is a prefix test: the format name
    // and then version 1.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"orvik-session\",\n  \"version\": 1,", 0), 0u) << text;
    EXPECT_EQ(text.find("\"parameters\""), std::string::npos);
}

// Sessions from before trainees were named open, and grade as "unnamed".
TEST(SessionJson, ASessionWithoutATraineeOpensAsUnnamed) {
    SessionRecord named = SessionSamples::Session();
    EXPECT_EQ(TraineeOf(named), "Ana Trainee, s1234");
    std::string text = SessionJson::Write(named);
    const std::string member = "\n  \"trainee\": \"Ana Trainee, s1234\",";
    ASSERT_NE(text.find(member), std::string::npos) << text;
    // Removing the line together with its trailing comma leaves the text well-formed, as if it had
    // been written without a trainee.
    text.erase(text.find(member), member.size());
    const SessionRecord older = SessionJson::Read(text);
    EXPECT_EQ(older.Trainee, "");
    EXPECT_EQ(TraineeOf(older), "unnamed");
    named.Trainee.clear();
    // Apart from the trainee, nothing is lost.
    EXPECT_EQ(older, named);
}

TEST(SessionJson, APracticeSessionWithoutEntriesComesBackToo) {
    const SessionRecord empty;
    // A default record carries the fixed seed and the build's version, and it round-trips with an
    // empty log.
    EXPECT_EQ(empty.Seed, SeededRandom::FixedSeed);
    EXPECT_EQ(empty.ProgramVersion, ORVIK_VERSION);
    EXPECT_EQ(SessionJson::Read(SessionJson::Write(empty)), empty);
}

TEST(SessionFile, SavesAsideAndOpensWhatItSaved) {
    TempDirectory directory;
    const std::filesystem::path path = directory.Path() / "trainee-SPRING-1.orviksession";
    // The first save makes the file exist, so the second save must replace it.
    SessionFile::Save(path, SessionRecord{});
    const SessionRecord session = SessionSamples::Session(30);
    SessionFile::Save(path, session); // replaces the first
    EXPECT_EQ(SessionFile::Open(path), session);
    // The folder must hold exactly one entry, so no temporary or backup remains beside the saved
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing left aside";
}

TEST(SessionFile, AMissingFileIsRefusedWithItsName) {
    TempDirectory directory;
    try {
        SessionFile::Open(directory.Path() / "absent.orviksession");
        // FAIL is reached only if Open returns instead of throwing.
        FAIL();
    } catch (const FileFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("absent.orviksession cannot be opened"),
                  std::string::npos);
    }
}

struct Fault {
    const char* Name;
    // Turns the good text into the damaged one.
    std::function<std::string(const std::string&)> Spoil;
    const char* Message; // part of the message the reader gives
};

// Test listings name a fault, not its bytes.
void PrintTo(const Fault& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Each Spoil edits a marker that must appear in the sample's JSON. 4294967296 is 2^32, one past
// the largest 32-bit seed, and an end of 999 falls before the presentation's start at 1000 ms.
const Fault Faults[] = {
    {"cut in half", [](const std::string& T) { return T.substr(0, T.size() / 2); },
     "not complete, well-formed JSON"},
    {"last brace lost", [](const std::string& T) { return T.substr(0, T.size() - 2); },
     "not complete, well-formed JSON"},
    {"empty", [](const std::string&) { return std::string(); }, "not complete"},
    {"another format",
     [](const std::string& T) { return Replaced(T, "orvik-session", "orvik-audiogram"); },
     "not an Orvik session"},
    {"newer version",
     [](const std::string& T) { return Replaced(T, "\"version\": 1", "\"version\": 2"); },
     "newer version of Orvik (format version 2)"},
    {"seed missing", [](const std::string& T) { return Replaced(T, "\"seed\"", "\"sown\""); },
     "the session has no \"seed\""},
    {"seed too large", [](const std::string& T) { return Replaced(T, "4000000000", "4294967296"); },
     "\"seed\" that is not a whole number"},
    {"unknown kind",
     [](const std::string& T) {
         return Replaced(T, "\"kind\":\"present_link\"", "\"kind\":\"x\"");
     },
     "unknown \"kind\""},
    {"probability as text",
     [](const std::string& T) {
         return Replaced(T, "\"probability\":0.8125", "\"probability\":\"high\"");
     },
     "\"probability\" that is not a number"},
    {"probability above one",
     [](const std::string& T) {
         return Replaced(T, "\"probability\":0.8125", "\"probability\":1.5");
     },
     "\"probability\" that is not a number from 0"},
    {"a third ear",
     [](const std::string& T) { return Replaced(T, "\"ear\":\"right\"", "\"ear\":\"middle\""); },
     "unknown \"ear\""},
    {"ends before it starts",
     [](const std::string& T) { return Replaced(T, "\"end_ms\":2200", "\"end_ms\":999"); },
     "log entry 3 ends before it starts"},
    {"maskers not a pair",
     [](const std::string& T) {
         return Replaced(T, "\"principal_maskers\":[1,0]", "\"principal_maskers\":[1]");
     },
     "not a pair"},
    {"unknown mode",
     [](const std::string& T) { return Replaced(T, "\"mode\": \"exam\"", "\"mode\": \"party\""); },
     "unknown \"mode\""},
    {"damaged audiogram point",
     [](const std::string& T) { return Replaced(T, "\"level\":110", "\"level\":\"loud\""); },
     "point 1"},
};

class SessionFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(SessionFaults, AreRefusedWholeWithAClearMessage) {
    const std::string good = SessionJson::Write(SessionSamples::Session());
    const std::string bad = GetParam().Spoil(good);
    try {
        SessionJson::Read(bad);
        FAIL() << "read " << GetParam().Name;
    } catch (const FileFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Message), std::string::npos)
            << error.what();
    }
}

// gtest test names take only letters, digits and underscores, so spaces become underscores.
INSTANTIATE_TEST_SUITE_P(Session, SessionFaults, ::testing::ValuesIn(Faults), [](const auto& Info) {
    std::string name = Info.param.Name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(SessionFile, ATruncatedFileOnDiskIsRefusedAndLeftAsItWas) {
    TempDirectory directory;
    const std::filesystem::path path = directory.Path() / "cut.orviksession";
    const std::string text = SessionJson::Write(SessionSamples::Session()).substr(0, 300);
    std::ofstream(path, std::ios::binary) << text;
    EXPECT_THROW(SessionFile::Open(path), FileFormatError);
    // Open must refuse the file without writing to it, so its bytes stay the cut text.
    EXPECT_EQ(ReadText(path), text);
}

// Splits one CSV line into fields, quoted fields as one.
std::vector<std::string> Fields(const std::string& Line) {
    // Starts with one empty field, so an empty line gives one field. A quote is never kept: a
    // doubled quote toggles twice and adds nothing, so a field written "a ""b"", c" comes back as
    // a b, c.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : Line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

TEST(LogCsv, OneRowPerEntryUnderTheHeaderEveryRowAsWideAsTheHeader) {
    const SessionRecord session = SessionSamples::Session(2);
    std::istringstream table(LogCsv::Write(session.Log));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        rows.push_back(Fields(line));
    }
    // There is one header row plus one row per log entry, so rows[i] is entry i counting from 1.
    ASSERT_EQ(rows.size(), session.Log.size() + 1);
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), rows[0].size());
    }
    EXPECT_EQ(rows[0][0], "time_ms");
    EXPECT_EQ(rows[0].back(), "detail");
    EXPECT_EQ(rows[1][1], "patient");
    EXPECT_EQ(rows[1].back(), "Mrs Quoted, Comma") << "quotes doubled and the comma kept";
    EXPECT_EQ(rows[2].back(), "on");
    // The fourth column, 2200, is the end that the faults above call end_ms, and 1200 equals that
    // end less the 1000 ms start. The final detail is empty.
    const std::vector<std::string> presentation = {
        "1000", "presentation", "1",      "2200",  "1200", "1000", "1000", "right", "insert",
        "40",   "left",         "insert", "noise", "50",   "yes",  "yes",  "no",    "yes",
        "yes",  "0.8125",       "388",    "right", "1",    "0",    ""};
    EXPECT_EQ(rows[3], presentation);
    EXPECT_EQ(rows[6].back(), "store right insert 1000 Hz 40 dB");
    // An entry with no end yet writes an empty end column rather than dropping it, which keeps the
    // row as wide as the header.
    EXPECT_EQ(rows[9][3], "") << "still held: no end";
}

} // namespace
