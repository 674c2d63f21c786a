/*
 * Implements the scripted side of the fake console. Each file dialog records what it was shown
 * with, then takes the oldest queued answer and reports either a chosen file or a cancel. The
 * patient editor records its access and copy proposal, runs the test's action if one is set, and
 * returns the configured confirmation.
 */
#include "support/FakeConsoleServices.h"

#include <gtest/gtest.h>

FakeConsoleServices::FakeConsoleServices(std::string ProgramDirectory)
    : m_ProgramDirectory(std::move(ProgramDirectory)) {}

void FakeConsoleServices::ChooseFile(std::string Directory, std::string FileName) {
    // Open and save dialogs share one queue consumed front first, so the Nth dialog shown, of
    // either kind, gets the Nth queued answer.
    m_DialogAnswers.push_back({std::move(Directory), std::move(FileName)});
}

void FakeConsoleServices::CancelDialog() {
    // An empty directory marks a cancel; the file name of such an answer is never read.
    m_DialogAnswers.push_back({std::nullopt, {}});
}

void FakeConsoleServices::SetEnvironment(const std::string& Name, std::string Value) {
    m_Environment[Name] = std::move(Value);
}

std::int16_t FakeConsoleServices::ShowOpenDialog(std::string& FileName, std::string& Directory,
                                                 const std::string& Extension) {
    // Recorded before Answer runs, so the log keeps the name and directory the console passed in,
    // not the ones a chosen answer writes back.
    m_OpenDialogs.push_back({FileName, Directory, Extension});
    return Answer(FileName, Directory);
}

std::int16_t FakeConsoleServices::ShowSaveDialog(std::string& FileName, std::string& Directory,
                                                 const std::string& Extension) {
    m_SaveDialogs.push_back({FileName, Directory, Extension});
    return Answer(FileName, Directory);
}

bool FakeConsoleServices::ShowPatientEditor(Patient& CurrentPatient,
                                            const std::string& DatabasePath,
                                            DatabaseAccess Access,
                                            const std::string& CopyProposal) {
    // Recorded even when no PatientEditor action is set, so a test can check them either way.
    m_EditorAccess = Access;
    m_EditorCopyProposal = CopyProposal;
    if (PatientEditor) {
        PatientEditor(CurrentPatient, DatabasePath);
    }
    return EditorConfirmed;
}

std::optional<std::string> FakeConsoleServices::EnvironmentVariable(const std::string& Name) {
    const auto found = m_Environment.find(Name);
    if (found == m_Environment.end()) {
        return std::nullopt;
    }
    return found->second;
}

// A cancelled answer leaves FileName and Directory untouched; only a chosen file overwrites both
// and returns 0.
std::int16_t FakeConsoleServices::Answer(std::string& FileName, std::string& Directory) {
    if (m_DialogAnswers.empty()) {
        ADD_FAILURE() << "a file dialog was shown that the test did not script";
        return DialogCancelled;
    }
    const DialogAnswer answer = m_DialogAnswers.front();
    m_DialogAnswers.pop_front();
    if (!answer.Directory) {
        return DialogCancelled;
    }
    FileName = answer.FileName;
    Directory = *answer.Directory;
    return 0;
}
