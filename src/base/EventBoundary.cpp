/*
 * Builds the message boxes that EventBoundary::Run shows after restoring a model: both use the
 * stop icon, an OK button and the application title, and the file error names the path,
 * description and error number.
 */
#include "base/EventBoundary.h"

#include "base/NumberText.h"
#include "base/UserInterface.h"

namespace EventBoundary {

void ReportFileError(const FileError& Error) {
    Ui::AskUser("The file " + Error.Path() +
                           " could not be read or written: " + Error.Description() + " (error " +
                           NumberText::FormatInteger(Error.ErrorNumber()) +
                           "). The file may be incomplete.",
                       Ui::StyleStopOk, Ui::ApplicationTitle);
}

void ReportFault(const std::exception& Fault) {
    Ui::AskUser(std::string("The last action could not be completed and was undone: ") +
                           Fault.what(),
                       Ui::StyleStopOk, Ui::ApplicationTitle);
}

} // namespace EventBoundary
