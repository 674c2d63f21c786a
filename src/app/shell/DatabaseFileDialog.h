#pragma once

#include <string>

// The modal file dialogs that choose a patient database file, over the active window.
namespace DatabaseFileDialog {

enum class Purpose {
    Open,   // an existing file
    SaveAs, // a new name, or an existing file replaced once the user agrees
    CopyTo, // an existing file, which is added to, or a new name: nothing is replaced or asked
};

// Starts in Directory with FileName selected, offering the file types of Extension. Unless
// cancelled, sets FileName and Directory to the parts of the chosen path and returns true.
bool Run(Purpose Why, std::string& FileName, std::string& Directory, const std::string& Extension);

} // namespace DatabaseFileDialog
