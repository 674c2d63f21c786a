/*
 * Tests the JSON case file. A sample case is written and read back equal, and the written layout
 * puts each list item on its own line. A top-level array reads as several cases. A built case
 * carries its name, difficulty and comment text. Each malformed file makes ReadCase throw a
 * CaseFileError whose message names the fault.
 */
#include "Targets.h"
#include "cases/CaseFile.h"

#include <gtest/gtest.h>

namespace {

using namespace TestTargets;

Cases::Case Sample() {
    Cases::Case sample;
    sample.Name = "Otosclerosis, right";
    sample.Kind = Cases::Profile::Otosclerosis;
    sample.Seed = 42;
    sample.History = "A 35-year-old woman whose hearing has faded since her pregnancy.";
    sample.Teaches = "The Carhart notch at 2000 Hz is mechanical, not cochlear.";
    sample.Wanted = Both(Hearing({5, 5, 5, 5, 5, 5, 5, 5}),
                         Hearing({40, 40, 35, 30, 35, 35, 40, 40}, {5, 5, 10, 20, 10, -1, -1, -1},
                                 0),
                         Cases::Difficulty::High);
    return sample;
}

TEST(CaseFile, ReadsBackWhatItWrites) {
    const Cases::Case sample = Sample();
    const std::string text = Cases::WriteCase(sample);
    EXPECT_EQ(Cases::ReadCase(text), sample);
    // The canonical layout opens the bone list on its own line and puts each value on a new line,
    // indented six spaces.
    EXPECT_NE(text.find("\"bone\": [\n      5,"), std::string::npos) << text;
    // Two copies inside a JSON array read as two cases.
    EXPECT_EQ(Cases::ReadCases("[" + text + "," + text + "]").size(), 2u);
}

TEST(CaseFile, TheBuiltPatientCarriesTheCase) {
    const Cases::Built built = Cases::BuildCase(Sample());
    ASSERT_TRUE(built.Made);
    // Only the first 19 characters, the length of the case name, are compared.
    EXPECT_EQ(built.Made->GetPatientName().substr(0, 19), "Otosclerosis, right");
    EXPECT_EQ(built.Made->GetDifficultyLevel(), 2);
    // The comment text is the history, a blank line, the profile's title, then what the case
    // teaches.
    EXPECT_EQ(built.Made->GetComments(),
              "A 35-year-old woman whose hearing has faded since her pregnancy.\n\nProfile: "
              "Conductive loss: otosclerosis with a Carhart notch\nTeaches: The Carhart notch at "
              "2000 Hz is mechanical, not cochlear.");
}

// Each fault of a file is named, never read as something else.
TEST(CaseFile, NamesWhatIsWrong) {
    const std::string good = Cases::WriteCase(Sample());
    // Replaces only the first occurrence of From in an otherwise good file, so each fault is the
    // only one in its text.
    const auto replaced = [&](const std::string& From, const std::string& To) {
        std::string text = good;
        text.replace(text.find(From), From.size(), To);
        return text;
    };
    // Each pair is a faulty text and a fragment its error message must contain; "{" alone is
    // cut-off JSON.
    const std::pair<std::string, std::string> faults[] = {
        {"{", "not JSON"},
        {replaced("orvik-case", "orvik-audiogram"), "is not an Orvik case"},
        {replaced("\"version\": 1", "\"version\": 2"), "another version"},
        {replaced("\"otosclerosis\"", "\"otitis\""), "no profile is called \"otitis\""},
        {replaced("\"High\"", "\"Hard\""), "\"difficulty\" must be"},
        {replaced("\"seed\": 42", "\"seed\": -1"), "\"seed\" must be"},
        {replaced("\"air\": [\n      5,", "\"air\": [\n      \"5\","), "left air: a threshold"},
        {replaced("Otosclerosis, right", "A name far too long for the patient file"),
         "the name"},
        {replaced("\"name\"", "\"title\""), "\"name\" is missing"},
    };
    // A read that succeeds is a failure, and any other exception type escapes and fails the test.
    for (const auto& [text, why] : faults) {
        try {
            Cases::ReadCase(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const Cases::CaseFileError& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }
}

} // namespace
