// An exam: a chosen patient under fixed conditions, with nothing on the console that gives the
// answers away.
#include "console/AudiometerMainForm.h"
#include "console/ConsoleColours.h"

#include <array>

namespace {

// The commands that would change the patient or the database under an exam. The Options stay:
// the level step, linked frequencies and the layout are the trainee's working preferences and
// reveal nothing about the examinee.
std::array<ControlState*, 5> ClosedDuringExam(ConsoleControls& Controls) {
    return {&Controls.mnuEditPatients, &Controls.mnuFileNew, &Controls.mnuFileOPen,
            &Controls.mnuFileOpenCaseLibrary, &Controls.mnuFileSaveAs};
}

void SetEnabled(const std::array<ControlState*, 5>& Commands, bool Enabled) {
    for (ControlState* command : Commands) {
        command->Enabled = Enabled;
    }
}

} // namespace

void AudiometerMainForm::StartExam(const Patient& Examinee, RandomSource& Random,
                                   const std::string& Title, EarlierAnswers Earlier) {
    Handle([&] {
        Patient& patient = m_State.CurrentPatient;
        patient = Examinee;
        patient.UseRandomSource(Random);
        ConsoleControls& controls = m_State.Controls;
        controls.StatusLabel.Visible = false;
        SetEnabled(ClosedDuringExam(controls), false);
        controls.Window.Caption = Title;
        m_State.InExam = true;
        ForgetEarlierPresentations();
        m_State.Variables.LastResponded = Earlier.LastResponded;
        m_State.Variables.PreviousResponded = Earlier.PreviousResponded;
        TellPatientChanged();
    });
}

// What the console keeps from one presentation for the next (the answers to the last two, the
// stimulus they are compared with, a response light still due) must not reach into an exam:
// the same code gives the same answers whatever was presented before.
void AudiometerMainForm::ForgetEarlierPresentations() {
    ConsoleVariables& variables = m_State.Variables;
    variables.LastResponded = false;
    variables.PreviousResponded = false;
    variables.ResponseProbability = 0;
    variables.ResponseOnTime.reset();
    variables.ResponseOffTime.reset();
    variables.ResponseMinOffTime = 0;
    m_State.Controls.ResponsePresentLabel.BackColour = ConsoleColours::White;
    SetResponseTimer(false);
    UpdateStimulusState();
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
        m_State.Controls.Window.Caption = PatientCaption();
        m_State.InExam = false;
    });
}
