/*
 * Starts an exam on the console in the constructor and ends it in the destructor. The constructor
 * checks the code, seeds the random source from it, discards the draws an earlier run used, and
 * hands the console the examinee, the source, the title and the last two answers. ExamProgress::Of
 * recovers the presentation count and those two answers from a log.
 */
#include "session/ExamRun.h"

#include "console/AudiometerMainForm.h"
#include "session/ExamCode.h"

#include <stdexcept>

namespace {

// Called in the initialiser list, so an invalid code throws before any seed is drawn or the exam
// is started.
const std::string& Checked(const std::string& Code) {
    if (!ExamCode::Valid(Code)) {
        throw std::invalid_argument("An exam code is 1 to 16 letters, digits, '-' or '_'.");
    }
    return Code;
}

// "Exam TRAIN42 — Ana Berg": the code and the trainee stay in sight, the patient does not.
std::string TitleOf(const std::string& Code, const std::string& Trainee) {
    return "Exam " + Code + (Trainee.empty() ? "" : " — " + Trainee);
}

} // namespace

ExamProgress ExamProgress::Of(const std::vector<LogEntry>& Log) {
    ExamProgress progress;
    for (const LogEntry& entry : Log) {
        // Only Presented entries count. The previous answer takes the old last one before last is
        // overwritten.
        if (const auto* presented = std::get_if<LogEntries::Presented>(&entry.What)) {
            ++progress.Presentations;
            progress.PreviousResponded = progress.LastResponded;
            progress.LastResponded = presented->Decision.Responded;
        }
    }
    return progress;
}

// Members initialise in declaration order, so m_Code is checked before m_Seed hashes it, and
// m_Seed is set before it seeds m_Random.
ExamRun::ExamRun(AudiometerMainForm& Console, const Patient& Examinee, std::string Code,
                 std::string Trainee, const ExamProgress& Earlier)
    : m_Console(Console), m_Code(Checked(Code)), m_Trainee(std::move(Trainee)),
      m_Seed(ExamCode::Seed(m_Code)), m_Random(m_Seed) {
    constexpr std::size_t DrawsPerPresentation = 2;
    // Example: 3 earlier presentations discard 6 draws, leaving the source where the first run
    // left it.
    for (std::size_t i = 0; i < DrawsPerPresentation * Earlier.Presentations; ++i) {
        m_Random.NextUniform();
    }
    m_Console.StartExam(Examinee, m_Random, TitleOf(m_Code, m_Trainee),
                        {Earlier.LastResponded, Earlier.PreviousResponded});
}

ExamRun::~ExamRun() {
    m_Console.EndExam();
}
