#pragma once

#include "app/widgets/ControlBinder.h"
#include "console/frmAbout.h"

#include <QDialog>

#include <optional>

// The About box: the program's name, version, credits and the system information button.
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* Parent = nullptr);

private:
    frmAbout m_Model;
    std::optional<ControlBinder> m_Binder; // bound once the widgets exist
};
