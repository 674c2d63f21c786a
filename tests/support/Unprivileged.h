#pragma once

#include <filesystem>
#include <functional>
#include <optional>

// Runs Check as a user without special rights, so that a test of an unwritable directory means
// something when the tests run as root, who may write anywhere. As root, Tree (the test's own
// temporary directory) is handed to the user "nobody" and Check runs in a child process that has
// dropped to that user; otherwise Check runs here as it is. Nothing when the rights cannot be
// dropped.
std::optional<bool> RunUnprivileged(const std::filesystem::path& Tree,
                                    const std::function<bool()>& Check);
