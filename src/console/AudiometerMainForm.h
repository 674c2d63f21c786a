#pragma once

#include "base/ControlState.h"
#include "console/ConsoleControls.h"
#include "console/ConsoleObserver.h"
#include "console/ConsoleServices.h"
#include "console/ConsoleSnapshot.h"
#include "database/DatabaseAccess.h"
#include "patient/Patient.h"
#include "patient/StimulusState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The console's own variables (Booleans as bool).
struct ConsoleVariables {
    std::int16_t Ch1Ear = 0; // 0 left, 1 right
    std::int16_t Ch2Ear = 1;
    bool Ch1Bone = false;
    bool FrequenciesLinked = true;
    std::int16_t ToneStepMode = 0; // FrequencyDial::Standard, Coarse or Fine
    std::int16_t NoiseStepMode = 0;
    // The same-ear warning has been given since the last change of an ear or of the channel 2
    // transducer.
    bool SameEarWarned = false;
    bool AdvancedLayout = false;

    bool SignalOn = false;      // the channel 1 Present button is held
    bool ToneMaskerOn = false;  // the channel 2 tone sounds
    bool NoiseMaskerOn = false; // the channel 2 Present button is held with the noise source
    bool LastResponded = false;
    bool PreviousResponded = false;
    float ResponseProbability = 0; // of the last response decision

    // Response light times in seconds of the services' monotonic clock.
    std::optional<double> ResponseOnTime;  // when the light turns green; empty: none pending
    double ResponseMinOffTime = 0;         // the last on time plus 0.5
    std::optional<double> ResponseOffTime; // when the light goes out; empty: not fixed yet

    bool operator==(const ConsoleVariables&) const = default;
};

// The answers to the last two presentations before an exam that goes on after its program ended.
struct EarlierAnswers {
    bool LastResponded = false;
    bool PreviousResponded = false;
};

// The audiometer console: a simulated two-channel clinical audiometer presenting to the current
// patient. It holds what every control shows and offers one operation per control event; a
// toolkit forwards the events and redraws from Controls() afterwards. An event on a control that
// is disabled or hidden does nothing, as a toolkit would not deliver it.
class AudiometerMainForm {
public:
    // Start-up: the simple layout, the first stimulus snapshot, the default patient with the
    // program's key, and the default database, created with the default patient when missing.
    explicit AudiometerMainForm(ConsoleServices& Services);
    AudiometerMainForm(const AudiometerMainForm&) = delete;
    AudiometerMainForm& operator=(const AudiometerMainForm&) = delete;

    const ConsoleControls& Controls() const { return m_State.Controls; }
    // Every control by name, for a toolkit to bind and a test to find.
    ControlList ListControls() const { return m_State.Controls.List(); }
    const ConsoleVariables& Variables() const { return m_State.Variables; }
    const StimulusState& Stimulus() const { return m_State.Stimulus; }
    // The patient the console presents to: the same object for the whole run.
    Patient& CurrentPatient() { return m_State.CurrentPatient; }
    const Patient& CurrentPatient() const { return m_State.CurrentPatient; }
    // The current database file: DatabaseDirectory (ending with a separator) + DatabaseFileName.
    const std::string& DatabaseDirectory() const { return m_State.DatabaseDirectory; }
    const std::string& DatabaseFileName() const { return m_State.DatabaseFileName; }
    const std::string& DatabasePath() const { return m_State.DatabasePath; }
    // ReadOnly while the case library is the current database: nothing the console starts
    // writes it. Any other file is Writable.
    DatabaseAccess Access() const { return m_State.Access; }

    // Both channels as the console shows them now.
    ConsoleSnapshot Snapshot() const;
    // Observers are told what each event did, in the order they were added. An observer must
    // outlive the console or be removed before it goes; one may remove itself or another while
    // it is told, and one removed is told nothing more.
    ObserverHandle AddObserver(ConsoleObserver& Observer);
    void RemoveObserver(ObserverHandle Handle);

    // An exam: the console presents to a copy of Examinee that draws from Random, with the
    // status line hidden, the patient editor and the database's New, Open, Open case library and
    // Save As closed and Title as the window's title, until EndExam, which returns the patient to
    // the program's random sequence and opens those commands again. The exam starts as if nothing
    // had been presented before it, so that its answers depend on its code alone; an exam that goes
    // on after its program ended takes its Earlier answers back. Random must outlive the exam.
    // Outside an exam the console behaves as it always does.
    void StartExam(const Patient& Examinee, RandomSource& Random, const std::string& Title,
                   EarlierAnswers Earlier = {});
    void EndExam();
    // Outside an exam: makes a copy of Chosen the current patient, as confirming the patient
    // editor on it would, drawing from the random source the current patient draws from.
    void UsePatient(const Patient& Chosen);
    bool InExam() const { return m_State.InExam; }

    // Ears, transducers and source.
    void optCh1EarClick(std::int16_t Index);
    void optCh2EarClick(std::int16_t Index);
    void optCh1TransducerClick(std::int16_t Index);
    void optCh2TransducerClick(std::int16_t Index);
    void optCh2SourceClick(std::int16_t Index);
    // Level dials, frequency dials and their step modes.
    void UpDown1Click(SpinDirection Direction);
    void UpDown2Click(SpinDirection Direction);
    void UpDown3Click(SpinDirection Direction);
    void UpDown4Click(SpinDirection Direction);
    void optToneStepClick(std::int16_t Index);
    void optNoiseStepClick(std::int16_t Index);
    // Check boxes, with the state the click gave them.
    void chkCh1Ch2HLlinkClick(bool Checked);
    void chkCh1Ch2PresentLinkClick(bool Checked);
    void chkCh2ContinuousClick(bool Checked);
    // Present buttons act on any mouse button going down and up; they have no click.
    void cmdSignalPresentMouseDown();
    void cmdSignalPresentMouseUp();
    void cmdMaskerPresentMouseDown();
    void cmdMaskerPresentMouseUp();
    void ResponseTimerTick();
    // Menus.
    void mnuFileNewClick();
    void mnuFileOPenClick();
    // Makes the installed case library the current database, read-only.
    void mnuFileOpenCaseLibraryClick();
    void mnuFileSaveAsClick();
    void mnuFileExitClick();
    void mnuEditPatientsClick();
    void mnu1dBstepsClick();
    void mnuFrequenciesLinkedClick();
    void mnuOptionsAdvancedClick();
    void mnuHelpAboutClick();

private:
    // Everything an event may change, so that a failed event can be undone as a whole.
    struct State {
        ConsoleControls Controls;
        ConsoleVariables Variables;
        StimulusState Stimulus{};
        Patient CurrentPatient;
        std::string DatabaseDirectory;
        std::string DatabaseFileName;
        std::string DatabasePath;
        DatabaseAccess Access = DatabaseAccess::Writable;
        // The database the case library was opened from: the user's own, where the patient
        // editor proposes to copy the library's patients.
        std::string OwnDatabasePath;
        // The presentation of each channel whose button is held, kept while observed.
        std::array<std::optional<Presentation>, 2> HeldPresentations;
        bool InExam = false;
    };
    // What one event tells its observer, gathered while it runs.
    struct Observation {
        double Time;
        std::vector<ConsoleHappening> Happenings;
    };

    // Runs one event through the event boundary and tells the observer what it did.
    void Handle(const std::function<void()>& Operation);
    bool RunThroughBoundary(const std::function<void()>& Operation);
    void RunObserved(const std::function<void()>& Operation);
    void Tell(ConsoleHappening What);
    void ObservePresentation(std::int16_t Channel, bool Ascending, bool Responded,
                             bool ToneDecision);
    void ObserveRelease(std::int16_t Channel);
    // The console presents to the current patient as it is now.
    void TellPatientChanged();
    // The window's caption outside an exam: the current patient's name, and the case library's
    // while it is the database.
    std::string PatientCaption() const;

    // Database files. A file that cannot be opened as a patient database is refused with a
    // warning naming Path; true then.
    bool RefusedAsDatabase(const std::string& Path);
    void UseDatabase(const std::string& Directory, const std::string& FileName);

    // Start-up. False, after a warning, when the default database cannot be made where it goes.
    bool ChooseDefaultDatabase();
    void CreateMissingDatabase();

    // Level controls and frequency dials.
    void SetLayout(bool Advanced);
    void SetSignalLevel(const std::string& Text);
    void StepDial(ControlState& Dial, std::int16_t Mode, SpinDirection Direction);
    void SnapDial(ControlState& Dial);
    void CopyToneToNoiseIfLinked();
    void CopyNoiseToToneIfLinked();
    void HLlinkChanged();
    void PresentLinkChanged();
    void ContinuousChanged();
    using CheckBoxReaction = void (AudiometerMainForm::*)();
    void Uncheck(ControlState& Box, CheckBoxReaction Reaction);

    // Presentation and response.
    bool SameEarWarningStops();
    void UpdateStimulusState();
    bool NextPresentationAscending(bool SignalButton);
    void ScheduleResponseLight();
    void FixResponseOffTime();
    void SetResponseTimer(bool Enabled);
    // Back to the state of a console that has presented nothing yet.
    void ForgetEarlierPresentations();

    ConsoleServices& m_Services;
    State m_State;
    std::vector<std::pair<ObserverHandle, ConsoleObserver*>> m_Observers;
    std::uint32_t m_LastObserverId = 0;
    Observation* m_Observation = nullptr; // of the event running now, while observed
};
