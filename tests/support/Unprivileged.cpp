/*
 * Runs a check without root's rights. As root, the tree is first given to uid and gid 65534. A
 * forked child then drops its supplementary groups, its group and its user and runs the check, and
 * the parent turns the child's exit status into the result. A process that is not root runs the
 * check itself.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

bool HandOver(const std::filesystem::path& Tree) {
    if (chown(Tree.c_str(), Nobody, NoGroup) != 0) {
        return false;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Tree)) {
        if (lchown(entry.path().c_str(), Nobody, NoGroup) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<bool> RunUnprivileged(const std::filesystem::path& Tree,
                                    const std::function<bool()>& Check) {
    if (geteuid() != 0) {
        return Check();
    }
    if (!HandOver(Tree)) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        // Groups first, then the group, then the user: after setuid no other can be dropped.
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(NoGroup) == 0 && setuid(Nobody) == 0;
        _exit(!dropped ? 2 : Check() ? 0 : 1);
    }
    int status = 0;
    // Status 2, a death by signal or a failed wait give nothing; only 0 and 1 are answers of the
    // check.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == 0;
}
