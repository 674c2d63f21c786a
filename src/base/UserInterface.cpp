#include "base/UserInterface.h"

namespace Ui {
namespace {

// The one service the application installs at start-up (or a test installs for its run).
UserInterface* InstalledUserInterface = nullptr;

} // namespace

void SetUserInterface(UserInterface* Ui) {
    InstalledUserInterface = Ui;
}

void ShowWarning(const std::string& Text) {
    AskUser(Text, StyleExclamationOk, "");
}

std::size_t UserInterface::Choose(const Choice& Question) {
    return Question.Escape;
}

std::int16_t AskUser(const std::string& Text, std::int16_t Style, const std::string& Title) {
    if (InstalledUserInterface == nullptr) {
        return ButtonCancel;
    }
    return InstalledUserInterface->MessageBox(Text, Style, Title);
}

std::size_t Choose(const Choice& Question) {
    if (InstalledUserInterface == nullptr) {
        return Question.Escape;
    }
    return InstalledUserInterface->Choose(Question);
}

} // namespace Ui
