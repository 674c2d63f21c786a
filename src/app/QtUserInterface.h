#pragma once

#include "database/modCommon.h"

class QWidget;

// Shows the core's message boxes as real Qt message boxes, modal over the active window.
class QtUserInterface final : public modCommon::UserInterface {
public:
    std::int16_t MessageBox(const std::string& Text, std::int16_t Style,
                            const std::string& Title) override;
};
