#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Common procedures shared by the whole system: message boxes, the file-error question, file
// and path helpers.
namespace modCommon {

// Action codes of FileErrorAction: what the calling database operation does with a failed step.
inline constexpr std::int16_t FileActionRetry = 0;  // execute the failed step again
inline constexpr std::int16_t FileActionSkip = 1;   // abandon the step, go on with the next one
inline constexpr std::int16_t FileActionGiveUp = 2; // stop and report failure
inline constexpr std::int16_t FileActionPassOn = 3; // pass the error on to the caller

// Message-box styles (button set + icon) and button results, with their standard values.
inline constexpr std::int16_t StyleExclamationOk = 0x30;
inline constexpr std::int16_t StyleExclamationOkCancel = 0x31;
inline constexpr std::int16_t StyleExclamationRetryCancel = 0x35;
inline constexpr std::int16_t StyleQuestionYesNo = 0x24;
inline constexpr std::int16_t StyleStopOk = 0x10;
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

// Puts a file error to the user as a "Disk Error" question and returns the action code; an error
// number it does not know gives FileActionPassOn without a question.
std::int16_t FileErrorAction(std::int16_t ErrorNumber);

// True when Path (a file name pattern, wildcards allowed) matches at least one file; false for
// directories, blank paths and any error of the look-up.
bool FileExists(const std::string& Path);

// What a look-up of Path (as written, without wildcards) found. Only Absent says that nothing is
// there; Unknown is a look-up that failed and that the user gave up.
enum class FileLookup { Absent, Present, Unknown };

// Looks Path up through the database's file layer; a look-up that fails is put to the user as
// the Disk Error question (Retry looks again), and an error passed on leaves as FileError.
// Whatever is there counts as Present, a directory too: nothing may be created in its place.
FileLookup LookUpFile(const std::string& Path);

// The drive and directory part of Path, up to and including its last separator.
std::string DirectoryPart(const std::string& Path);

// The file name part of Path: what follows its last separator (or drive colon).
std::string FileNamePart(const std::string& Path);

} // namespace modCommon
