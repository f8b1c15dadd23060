#pragma once
// Runs of the fault-injection suite each live in a child process of their own, so that a kill, a
// crash or a sanitizer finding ends that run only and names it.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace torture {

// Runs the body in a child process and gives its exit status (-1 when it did not exit by itself).
template <typename Body>
int inChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh copy of a data folder for one run.
inline void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace torture
