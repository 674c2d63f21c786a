#pragma once

#include "app/shell/QtUserInterface.h"
#include "base/UserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs Steps on the modal dialog or message box that opens next, then makes sure it is closed.
inline void OnNextModalDialog(std::function<void(QDialog&)> Steps) {
    QTimer::singleShot(0, [Steps = std::move(Steps)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Steps(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
}

// The program's real message boxes for as long as it lives; the service installed before comes
// back when it goes.
class RealMessageBoxes {
public:
    explicit RealMessageBoxes(Ui::UserInterface& Previous) : m_Previous(Previous) {
        Ui::SetUserInterface(&m_Boxes);
    }
    ~RealMessageBoxes() { Ui::SetUserInterface(&m_Previous); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

private:
    QtUserInterface m_Boxes;
    Ui::UserInterface& m_Previous;
};
