#pragma once
// Runs of the fault-injection suite each live in a child process of their own, so that a kill, a
// crash or a sanitizer finding ends that run only and names it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The full form is long, so it can be split into shards that run side by side, each in a process
// of its own: PINTAVO_TORTURE_SHARD=K/N keeps the trials whose place in the list leaves K when
// divided by N. Without it (or with a malformed value) every trial is kept.
inline bool inShard(std::size_t index) {
    const char* shard = std::getenv("PINTAVO_TORTURE_SHARD");
    if (!shard) return true;
    const std::string value(shard);
    const std::size_t slash = value.find('/');
    if (slash == std::string::npos) return true;
    char* end = nullptr;
    const unsigned long mine = std::strtoul(value.c_str(), &end, 10);
    if (end != value.c_str() + slash) return true;
    const char* countText = value.c_str() + slash + 1;
    const unsigned long count = std::strtoul(countText, &end, 10);
    if (end == countText || *end != '\0' || count == 0 || mine >= count) return true;
    return index % count == mine;
}

// A fresh copy of a data folder for one run.
inline void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace torture
