// An exam: a chosen patient under fixed conditions, with nothing on the console that gives the
// answers away.
#include "console/AudiometerMainForm.h"
#include "console/PatientName.h"

namespace {

constexpr char ExamTitle[] = "Exam";

} // namespace

void AudiometerMainForm::StartExam(const Patient& Examinee, RandomSource& Random) {
    Handle([&] {
        Patient& patient = m_State.CurrentPatient;
        patient = Examinee;
        patient.UseRandomSource(Random);
        ConsoleControls& controls = m_State.Controls;
        controls.StatusLabel.Visible = false;
        controls.mnuEditPatients.Enabled = false;
        controls.Window.Caption = ExamTitle;
        m_State.InExam = true;
        TellPatientChanged();
    });
}

void AudiometerMainForm::EndExam() {
    Handle([&] {
        if (!m_State.InExam) {
            return;
        }
        m_State.CurrentPatient.UseRandomSource(ProgramRandom());
        m_State.Controls.mnuEditPatients.Enabled = true;
        m_State.Controls.Window.Caption = UnpaddedName(m_State.CurrentPatient);
        m_State.InExam = false;
    });
}
