#include "session/ProgramIdentity.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace {

std::string FirstLineOf(const std::string& Path) {
    std::ifstream file(Path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The start of process Process from /proc/<Process>/stat: its 22nd field, counted after the
// command's name, which is in parentheses and may hold blanks and parentheses itself. Empty
// when the process is not there.
std::optional<std::int64_t> StartOf(std::int64_t Process) {
    const std::string stat = FirstLineOf("/proc/" + std::to_string(Process) + "/stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    constexpr int FieldsAfterName = 22 - 2; // the process number and the name come first
    for (int i = 0; i < FieldsAfterName && fields >> field; ++i) {
    }
    try {
        return fields ? std::optional<std::int64_t>(std::stoll(field)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

ProgramIdentity ProgramIdentity::Own() {
    ProgramIdentity own;
    own.Boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    own.Process = ::getpid();
    own.Started = StartOf(own.Process).value_or(0);
    return own;
}

bool ProgramIdentity::Running() const {
    const ProgramIdentity now = Own();
    if (now.Boot.empty()) {
        // No boot or start to compare: any process of that number counts.
        return ::kill(static_cast<pid_t>(Process), 0) == 0 || errno == EPERM;
    }
    return Boot == now.Boot && StartOf(Process) == Started;
}
