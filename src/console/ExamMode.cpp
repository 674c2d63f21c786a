// An exam: a chosen patient under fixed conditions, with nothing on the console that gives the
// answers away.
#include "console/AudiometerMainForm.h"
#include "console/PatientName.h"

#include <array>

namespace {

constexpr char ExamTitle[] = "Exam";

// The commands that would change the patient or the database under an exam. The Options stay:
// the level step, linked frequencies and the layout are the trainee's working preferences and
// reveal nothing about the examinee.
std::array<ControlState*, 4> ClosedDuringExam(ConsoleControls& Controls) {
    return {&Controls.mnuEditPatients, &Controls.mnuFileNew, &Controls.mnuFileOPen,
            &Controls.mnuFileSaveAs};
}

void SetEnabled(const std::array<ControlState*, 4>& Commands, bool Enabled) {
    for (ControlState* command : Commands) {
        command->Enabled = Enabled;
    }
}

} // namespace

void AudiometerMainForm::StartExam(const Patient& Examinee, RandomSource& Random) {
    Handle([&] {
        Patient& patient = m_State.CurrentPatient;
        patient = Examinee;
        patient.UseRandomSource(Random);
        ConsoleControls& controls = m_State.Controls;
        controls.StatusLabel.Visible = false;
        SetEnabled(ClosedDuringExam(controls), false);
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
        SetEnabled(ClosedDuringExam(m_State.Controls), true);
        // The exam hid the status line; the patient that stays current decides again.
        m_State.Controls.StatusLabel.Visible = m_State.CurrentPatient.GetShowStatus();
        m_State.Controls.Window.Caption = UnpaddedName(m_State.CurrentPatient);
        m_State.InExam = false;
    });
}
