#pragma once

#include "base/FileError.h"

#include <stdexcept>
#include <utility>

// The edge between a window toolkit's event and a window model's operation. The faults that can
// come up from the patient model and the database (a 16-bit overflow, a frequency index out of
// range, a file error passed on by the user) must not end the program: the user is told, the
// model's state is put back as it was before the event, and the program goes on.
namespace EventBoundary {

// Message boxes for the three faults, with the application's title and a stop icon.
void ReportFileError(const FileError& Error);
void ReportFault(const std::exception& Fault);

// Runs Event, which may change ModelState. On one of the three faults, ModelState gets its
// value from before the call back, the fault is reported and the result is false; any other
// exception goes on to the caller.
template <typename State, typename Operation> bool Run(State& ModelState, Operation&& Event) {
    State before = ModelState;
    try {
        std::forward<Operation>(Event)();
        return true;
    } catch (const FileError& error) {
        ModelState = std::move(before);
        ReportFileError(error);
    } catch (const std::overflow_error& fault) {
        ModelState = std::move(before);
        ReportFault(fault);
    } catch (const std::out_of_range& fault) {
        ModelState = std::move(before);
        ReportFault(fault);
    }
    return false;
}

} // namespace EventBoundary
