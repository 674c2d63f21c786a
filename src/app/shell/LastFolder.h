#pragma once

#include <string>

// The folder a file was last chosen in, by any of the dialogs that save or open sessions, logs
// and exports: the next such dialog opens there, with a name proposed, also in the next run. The
// first ever opens in the user's documents.
namespace LastFolder {

// The folder, ending with a separator; the documents or home folder when the last is gone.
std::string Get();
void Remember(const std::string& Directory);

} // namespace LastFolder
