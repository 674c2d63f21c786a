#pragma once

#include "app/widgets/ControlBinder.h"
#include "cases/RandomCaseForm.h"

#include <QDialog>

#include <cstdint>
#include <optional>

// Practice, Random case: a profile, a difficulty and a seed, the seed shown so that a class can
// share it. The widgets are bound to the dialog's model.
class RandomCaseDialog final : public QDialog {
    Q_OBJECT
public:
    // The seed shown at first is Fresh.
    explicit RandomCaseDialog(std::uint32_t Fresh, QWidget* Parent = nullptr);

    // The case asked for, once OK has closed the dialog.
    const std::optional<Cases::RandomRequest>& Chosen() const { return m_Model.Chosen(); }

    // Esc and the window frame cancel.
    void reject() override;

private:
    template <typename Operation> void Run(Operation&& Event);

    Cases::RandomCaseForm m_Model;
    std::optional<ControlBinder> m_Binder; // bound once the widgets exist
};
