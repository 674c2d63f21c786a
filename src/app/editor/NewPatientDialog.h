#pragma once

#include "app/widgets/ControlBinder.h"
#include "editor/NewPatientForm.h"

#include <QDialog>

#include <optional>

// The small dialog that asks for a new patient's name and, when asked to, its password twice.
class NewPatientDialog final : public QDialog {
    Q_OBJECT
public:
    NewPatientDialog(bool AskPassword, QWidget* Parent = nullptr);

    // What the editor reads once the dialog has closed.
    std::string ResultText() const;

    // Esc and the window frame cancel.
    void reject() override;

private:
    template <typename Operation> void Run(Operation&& Event);

    NewPatientForm m_Model;
    std::optional<ControlBinder> m_Binder; // bound once the widgets exist
};
