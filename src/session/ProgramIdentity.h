#pragma once

#include <cstdint>
#include <string>

// Who a running program is, told apart from every other process of the machine, before and after
// a restart: the machine's boot, the process number and the moment the process started in that
// boot (a number is used again, but not at the same moment).
struct ProgramIdentity {
    std::string Boot;           // the boot's identifier; empty where the system gives none
    std::int64_t Process = 0;   // the process number
    std::int64_t Started = 0;   // the process's start, in the system's clock ticks since the boot

    // This program.
    static ProgramIdentity Own();
    // Whether the program Identity names is running now.
    bool Running() const;

    bool operator==(const ProgramIdentity&) const = default;
};
