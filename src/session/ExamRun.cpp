#include "session/ExamRun.h"

#include "console/AudiometerMainForm.h"
#include "session/ExamCode.h"

#include <stdexcept>

namespace {

const std::string& Checked(const std::string& Code) {
    if (!ExamCode::Valid(Code)) {
        throw std::invalid_argument("An exam code is 1 to 16 letters, digits, '-' or '_'.");
    }
    return Code;
}

} // namespace

ExamRun::ExamRun(AudiometerMainForm& Console, const Patient& Examinee, std::string Code)
    : m_Console(Console), m_Code(Checked(Code)), m_Seed(ExamCode::Seed(m_Code)), m_Random(m_Seed) {
    m_Console.StartExam(Examinee, m_Random);
}

ExamRun::~ExamRun() {
    m_Console.EndExam();
}
