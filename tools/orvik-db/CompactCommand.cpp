// compact: the live patients of a file, in order, copied into a new file.
#include "Commands.h"
#include "ExitCodes.h"
#include "database/DatabaseCreation.h"

#include <filesystem>
#include <ostream>

int CompactFile(const ToolContext& Context, const std::string& File, const std::string& Output) {
    std::error_code error;
    // Never a file that exists, so neither the original nor anything else is overwritten.
    if (std::filesystem::exists(Output, error) || error) {
        Context.Err << "orvik-db: " << Output << " exists already; compact writes a new file\n";
        return ExitCodes::Refused;
    }
    // The copy Save As makes: built aside and put in place whole.
    switch (DatabaseCreation::CopyLivePatients(File, Output)) {
    case DatabaseCreation::CopyResult::AllCopied:
        Context.Out << "Copied the live patients of " << File << " to " << Output << "\n";
        return ExitCodes::Success;
    case DatabaseCreation::CopyResult::SomeUnreadable:
        Context.Err << "orvik-db: " << Output
                    << " holds the live patients that could be read, and no others\n";
        return ExitCodes::Failed;
    case DatabaseCreation::CopyResult::NotCopied:
        break;
    }
    return ExitCodes::Failed;
}
