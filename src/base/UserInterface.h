#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The message boxes of the whole system, through one service the application installs: the core
// asks its questions here and never shows a window itself.
namespace Ui {

// Message-box styles (button set + icon) and button results, with their standard values.
inline constexpr std::int16_t StyleExclamationOk = 0x30;
inline constexpr std::int16_t StyleExclamationOkCancel = 0x31;
inline constexpr std::int16_t StyleExclamationRetryCancel = 0x35;
inline constexpr std::int16_t StyleQuestionYesNo = 0x24;
inline constexpr std::int16_t StyleStopOk = 0x10;
inline constexpr std::int16_t StyleInformationOk = 0x40;
inline constexpr std::int16_t StyleOkOnly = 0x00; // no icon
inline constexpr std::int16_t StyleYesNo = 0x04;  // no icon
// Added to a style: its second button is the default one, which the Enter key presses.
inline constexpr std::int16_t DefaultButton2 = 0x100;

inline constexpr std::int16_t ButtonOk = 1;
inline constexpr std::int16_t ButtonCancel = 2;
inline constexpr std::int16_t ButtonAbort = 3;
inline constexpr std::int16_t ButtonRetry = 4;
inline constexpr std::int16_t ButtonIgnore = 5;
inline constexpr std::int16_t ButtonYes = 6;
inline constexpr std::int16_t ButtonNo = 7;

// A question whose answers the standard button sets do not name: each button says what it does
// ("Save", "Discard", "Cancel"). The box carries the question icon and the application's title.
struct Choice {
    std::string Text;
    std::vector<std::string> Answers; // the buttons' captions, in order
    std::size_t Default = 0;          // the answer of the Enter key
    std::size_t Escape = 0;           // the answer of the Esc key and of closing the box
};

// The message-box service. The application installs one that shows real boxes; tests install a
// scripted one. Every message box of the core goes through it.
class UserInterface {
public:
    virtual ~UserInterface() = default;
    // Shows a modal box and returns the code of the button pressed.
    virtual std::int16_t MessageBox(const std::string& Text, std::int16_t Style,
                                    const std::string& Title) = 0;
    // Shows a modal box with the answers of Question and returns the index of the one chosen. A
    // service that cannot ask answers Escape, as a user closing the box would.
    virtual std::size_t Choose(const Choice& Question);
};

// The product name, the caption of boxes that carry the application's title.
inline constexpr const char* ApplicationTitle = "Orvik";

// Installs the service; nullptr removes it. While none is installed no box is shown: ShowWarning
// returns at once and AskUser answers ButtonCancel, so a core used without a screen fails its
// questions safely instead of guessing a yes.
void SetUserInterface(UserInterface* Ui);

// A modal box with Text, the exclamation icon and an OK button. The caption text passed is empty;
// the installed service shows the application's title there.
void ShowWarning(const std::string& Text);

// A modal box with Text, Style and the caption Title; the code of the button pressed.
std::int16_t AskUser(const std::string& Text, std::int16_t Style, const std::string& Title);

// A modal box with the named answers of Question; the index of the one chosen (Escape while no
// service is installed).
std::size_t Choose(const Choice& Question);

} // namespace Ui
