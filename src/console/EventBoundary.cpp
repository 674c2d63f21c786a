/*
 * Turns failures caught at an event's boundary into a stop-style message box with an OK button. A
 * file error names its path, description and error number; any other exception is shown with its
 * what() text as an undone action.
 */
#include "console/EventBoundary.h"

#include "database/NumberText.h"
#include "database/modCommon.h"

namespace EventBoundary {

void ReportFileError(const FileError& Error) {
    modCommon::AskUser("The file " + Error.Path() +
                           " could not be read or written: " + Error.Description() + " (error " +
                           NumberText::FormatInteger(Error.ErrorNumber()) +
                           "). The file may be incomplete.",
                       modCommon::StyleStopOk, modCommon::ApplicationTitle);
}

void ReportFault(const std::exception& Fault) {
    modCommon::AskUser(std::string("The last action could not be completed and was undone: ") +
                           Fault.what(),
                       modCommon::StyleStopOk, modCommon::ApplicationTitle);
}

} // namespace EventBoundary
