// The case library the build makes: one patient per case file, in the order of the files' names.
#include "OrvikDbTest.h"

#include <fstream>
#include <sstream>

using namespace OrvikDbFixtures;

namespace {

namespace fs = std::filesystem;

// Cases are read from every .json file in the cases directory, in byte order of file names. The
// cases of each file are appended in turn, since one file may hold several cases.
std::vector<Cases::Case> CasesByFileName() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(ORVIK_CASES_DIR)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration order is unspecified, so the files are sorted to fix the expected
    // patient order.
    std::sort(files.begin(), files.end(), [](const fs::path& A, const fs::path& B) {
        return A.filename().string() < B.filename().string();
    });
    std::vector<Cases::Case> cases;
    for (const fs::path& file : files) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        const std::vector<Cases::Case> inFile = Cases::ReadCases(text.str());
        cases.insert(cases.end(), inFile.begin(), inFile.end());
    }
    return cases;
}

TEST(CaseLibrary, HoldsTheBuildersPatientOfEveryCaseFileInNameOrder) {
    const std::vector<Cases::Case> cases = CasesByFileName();
    // This guards against an empty cases directory, which would make the comparison pass with
    // nothing checked.
    ASSERT_FALSE(cases.empty());
    ExpectCasePatients(ORVIK_CASE_LIBRARY, cases);
}

} // namespace
