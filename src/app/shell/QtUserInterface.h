#pragma once

#include "base/UserInterface.h"

class QWidget;

// Shows the core's message boxes as real Qt message boxes, modal over the active window: the
// style's icon and buttons, its default button for the Enter key, and the cancelling or most
// cautious button for the Esc key and the window frame.
class QtUserInterface final : public Ui::UserInterface {
public:
    std::int16_t MessageBox(const std::string& Text, std::int16_t Style,
                            const std::string& Title) override;
    // The answers as buttons in their order, the escaping one in the place the platform gives a
    // cancelling button.
    std::size_t Choose(const Ui::Choice& Question) override;
};
