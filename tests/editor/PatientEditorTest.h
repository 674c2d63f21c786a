#pragma once

#include "editor/EditorServices.h"
#include "editor/EditorText.h"
#include "editor/NewPatientResult.h"
#include "editor/ParameterRows.h"
#include "editor/frmPatient.h"
#include "patient/Patient.h"
#include "support/EditorQuestions.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Editor services for tests: each new patient dialog is answered by the next scripted answer,
// which gets the dialog's AskPassword, and each file dialog of Copy to by the next scripted path
// (nothing: cancelled). A dialog the test did not script fails the test and is cancelled.
class FakeEditorServices final : public EditorServices {
public:
    using Answer = std::function<std::string(bool AskPassword)>;

    void AnswerNewPatient(Answer Dialog) { m_Answers.push_back(std::move(Dialog)); }
    void AnswerNewPatient(std::string ResultText) {
        AnswerNewPatient([ResultText](bool) { return ResultText; });
    }
    // AskPassword of every dialog shown so far.
    const std::vector<bool>& DialogsShown() const { return m_DialogsShown; }

    void AnswerCopyTarget(std::optional<std::string> Path) {
        m_CopyTargets.push_back(std::move(Path));
    }
    // Where every Copy to dialog so far started.
    const std::vector<std::string>& CopyDialogsShown() const { return m_CopyDialogsShown; }

    std::string ShowNewPatientDialog(bool AskPassword) override {
        m_DialogsShown.push_back(AskPassword);
        if (m_Answers.empty()) {
            ADD_FAILURE() << "unexpected new patient dialog";
            return NewPatientResult::Cancel;
        }
        const Answer answer = std::move(m_Answers.front());
        m_Answers.pop_front();
        return answer(AskPassword);
    }

    std::optional<std::string> ShowCopyTargetDialog(const std::string& Proposed) override {
        m_CopyDialogsShown.push_back(Proposed);
        if (m_CopyTargets.empty()) {
            ADD_FAILURE() << "unexpected Copy to dialog";
            return std::nullopt;
        }
        std::optional<std::string> target = std::move(m_CopyTargets.front());
        m_CopyTargets.pop_front();
        return target;
    }

    ~FakeEditorServices() override {
        EXPECT_TRUE(m_Answers.empty()) << m_Answers.size() << " new patient dialogs not shown";
        EXPECT_TRUE(m_CopyTargets.empty()) << m_CopyTargets.size() << " Copy to dialogs not shown";
    }

private:
    std::deque<Answer> m_Answers;
    std::vector<bool> m_DialogsShown;
    std::deque<std::optional<std::string>> m_CopyTargets;
    std::vector<std::string> m_CopyDialogsShown;
};

// A database file in a temporary directory, scripted message boxes and new patient dialogs, a
// current patient, and a patient editor opened on them by Open().
class PatientEditorTest : public ::testing::Test {
protected:
    static Patient Named(const std::string& Name) {
        Patient patient;
        patient.SetPatientName(Name);
        return patient;
    }
    // Every parameter of a patient as the editor writes it, row by row.
    static std::vector<std::string> Values(const Patient& Source) {
        std::vector<std::string> values;
        for (const ParameterRow& row : ParameterRows()) {
            for (std::int16_t column = 0; column < 8; ++column) {
                values.push_back(row.Show(Source, column));
            }
        }
        return values;
    }

    // Makes the database file hold these patients, the numbers in Deleted marked deleted.
    void MakeDatabase(const std::vector<Patient>& Patients,
                      const std::set<std::int16_t>& Deleted = {}) const {
        ASSERT_EQ(Patient().WriteFileIndex(path), 0);
        for (const Patient& patient : Patients) {
            ASSERT_EQ(patient.AddPatientToFile(path), 0);
        }
        for (const std::int16_t number : Deleted) {
            ASSERT_EQ(Patient().DeletePatientFromFile(path, number), 0);
        }
    }
    // The patient of that number as the file holds it.
    Patient Stored(std::int16_t Number) const {
        Patient patient;
        EXPECT_EQ(patient.ReadPatientFromFile(path, Number), 0);
        return patient;
    }
    std::vector<std::string> StoredNames() const {
        std::vector<std::string> names;
        const std::int16_t count = Patient().GetNumberOfPatients(path);
        for (std::int16_t number = 1; number <= count; ++number) {
            names.push_back(EditorText::Trimmed(Stored(number).GetPatientName()));
        }
        return names;
    }

    frmPatient& Open(DatabaseAccess Access = DatabaseAccess::Writable,
                     const std::string& CopyProposal = {}) {
        return editor.emplace(current, path, services, Access, CopyProposal);
    }

    const PatientEditorControls& Controls() const { return editor->Controls(); }
    const std::string& Box(std::string_view BoxName, std::int16_t Index) const {
        return Controls().Boxes(BoxName)[static_cast<std::size_t>(Index)].Caption;
    }
    void Type(std::string_view BoxName, std::int16_t Index, const std::string& Text) {
        editor->ParameterBoxChange(BoxName, Index, Text);
    }
    void ExpectRangeError(const std::string& Text) {
        ui.Expect({.Text = Text, .Style = 0x10, .Title = "Orvik"});
    }
    // The question of OK on a stored patient the tutor changed, answered with Answer.
    void ExpectChangedRecordQuestion(const std::string& Name, const std::string& Answer) {
        ui.Expect({.Text = ChangedRecordQuestion(Name), .Choice = Answer});
    }
    // OK on a stored patient the tutor changed, keeping the changes for this run only.
    void OkForThisRunOnly() {
        ExpectChangedRecordQuestion(Controls().PatientList.Caption, "Use for this run only");
        editor->cmdOKClick();
    }

    TempDirectory directory;
    const std::string path = directory.File("class.dat");
    ScriptedUserInterface ui;
    FakeEditorServices services;
    Patient current = Named("Current patient");
    std::optional<frmPatient> editor;
};
