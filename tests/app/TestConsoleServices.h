#pragma once

#include "app/shell/QtConsoleServices.h"
#include "support/TempDirectory.h"

#include <functional>

// The Qt services with what a test must control: the program lives in a fresh directory, the
// clock moves only by hand, the response timer ticks only when the test says so, and the
// patient editor does what the test wants.
class TestConsoleServices final : public QtConsoleServices {
public:
    double Now() override { return m_Time; }
    std::string ProgramDirectory() override { return m_ProgramDirectory.Path().string(); }
    // No per-user data directory, so the default database is made in the program's directory
    // and the tester's own data is never touched.
    std::optional<std::string> EnvironmentVariable(const std::string&) override { return {}; }
    bool ShowPatientEditor(Patient& CurrentPatient, const std::string& DatabasePath,
                           DatabaseAccess Access, const std::string& CopyProposal) override;

    void Advance(double Seconds) { m_Time += Seconds; }
    void Tick() { emit responseTimerTick(); }
    std::string DatabaseFile() const { return m_ProgramDirectory.File("OrvikData.dat"); }

    // What the patient editor does while it is shown; without one, the real editor opens.
    std::function<void(Patient&)> PatientEditor;

private:
    TempDirectory m_ProgramDirectory;
    double m_Time = 100.0;
};
