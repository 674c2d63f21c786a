#pragma once

#include "app/widgets/ControlBinder.h"
#include "app/editor/EditorPreview.h"
#include "app/editor/EditorView.h"
#include "editor/EditorServices.h"
#include "editor/frmPatient.h"

#include <QDialog>

#include <optional>
#include <string>
#include <string_view>

class ParameterPage;
class Patient;
class QLineEdit;

// The tutor's patient editor, shown modally from the console's Edit menu: the widgets of
// EditorView bound to the editor model.
class PatientEditorDialog final : public QDialog, private EditorServices {
    Q_OBJECT
public:
    PatientEditorDialog(Patient& CurrentPatient, const std::string& DatabasePath,
                        DatabaseAccess Access = DatabaseAccess::Writable,
                        const std::string& CopyProposal = {}, QWidget* Parent = nullptr);

    const frmPatient& Model() const { return m_Model; }

    // Esc and the window frame cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::string ShowNewPatientDialog(bool AskPassword) override;
    std::optional<std::string> ShowCopyTargetDialog(const std::string& Proposed) override;
    void ConnectControls();
    // Edit, New patient from audiogram on the editor's file; the list then shows the patients
    // added, the last one selected.
    void NewPatientFromAudiogram();
    void ConnectParameterBoxes(const ParameterPage& Page);
    void Build(ParameterPage& Page);
    void PutOkAndCancelAfter(QWidget* Control);
    void BuildShownPage();
    QLineEdit* ParameterBox(std::string_view Name, std::int16_t Index);
    template <typename Operation> void Run(Operation&& Event);
    void Refresh();
    void ShowParameterPages(bool Editable);

    EditorView m_View;
    frmPatient m_Model;
    ControlBinder m_Binder;
    EditorPreview m_Preview;
};
