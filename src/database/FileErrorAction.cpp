/*
 * Turns a failed file step's error number into a question for the user, and the button the user
 * presses into an action code. FileErrorAction searches the Questions table by number. A number
 * missing from the table is passed on without a question; otherwise AskUser shows the message
 * under the title "Disk Error" and ActionOfButton maps the answer. Only Retry, PassOn and GiveUp
 * come back from here, never FileActionSkip.
 */
#include "database/FileErrorAction.h"

#include "base/UserInterface.h"
#include "database/FileErrorNumbers.h"

#include <algorithm>
#include <array>

namespace FileErrors {
namespace {

using namespace Ui;

namespace Number = FileErrorNumbers;

// The file errors the user is asked about, with the question and its buttons.
struct Question {
    std::int16_t ErrorNumber;
    // The text shown to the user; two numbers share the same "File name is not acceptable" text.
    const char* Message;
    // A Ui style constant that picks the icon and the buttons, and so the answers ActionOfButton
    // can receive.
    std::int16_t Style;
};

// FileAlreadyExists, PermissionDenied and the other numbers absent from this table are never asked
// about; FileErrorAction passes them on.
constexpr std::array Questions{
    Question{Number::BadFileNameOrNumber, "File name is not acceptable",
             StyleExclamationRetryCancel},
    Question{Number::FileNotFound, "File not found", StyleExclamationRetryCancel},
    Question{Number::BadFileMode, "Cannot open file for that type of access",
             StyleExclamationRetryCancel},
    Question{Number::FileAlreadyOpen, "File is already open", StyleExclamationRetryCancel},
    Question{Number::DeviceIoError, "Internal disk error", StyleExclamationOkCancel},
    Question{Number::DiskFull, "Disk is full. Continue?", StyleQuestionYesNo},
    Question{Number::InputPastEndOfFile, "An attempt was made to read past the end of file",
             StyleExclamationRetryCancel},
    Question{Number::BadFileName, "File name is not acceptable", StyleExclamationRetryCancel},
    Question{Number::DeviceUnavailable, "Device is unavailable", StyleExclamationRetryCancel},
    Question{Number::DiskNotReady, "Insert a disk into the drive and close drive door",
             StyleExclamationOkCancel},
    Question{Number::PathNotFound, "Path does not exist", StyleExclamationRetryCancel},
};

// OK, shown by the internal-error and disk-not-ready questions, retries the step just as Retry
// does. Cancel, No and any other answer give up.
std::int16_t ActionOfButton(std::int16_t Button) {
    switch (Button) {
    case ButtonOk:
    case ButtonRetry:
        return FileActionRetry;
    case ButtonYes:
        // Only the disk-full question has Yes: continuing means the caller deals with it.
        return FileActionPassOn;
    default:
        return FileActionGiveUp;
    }
}

} // namespace

std::int16_t FileErrorAction(std::int16_t ErrorNumber) {
    // The search is linear over the eleven entries, and the first entry with the number wins.
    const auto* question = std::find_if(Questions.begin(), Questions.end(), [&](const Question& q) {
        return q.ErrorNumber == ErrorNumber;
    });
    if (question == Questions.end()) {
        return FileActionPassOn;
    }
    return ActionOfButton(AskUser(question->Message, question->Style, "Disk Error"));
}

} // namespace FileErrors
