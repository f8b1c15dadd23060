// Runs a fuzz target as a plain program: every file named, and every file inside each folder named,
// goes through the target once, in name order. The everyday build links each target against this,
// so that the targets compile with the rest of the code and the inputs that once found a fault stay
// a regular test. The targets' scratch files go to a folder of this run's own, removed at its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

fs::path& scratch() {
    static fs::path folder;
    return folder;
}

void removeScratch() {
    std::error_code ignored;
    if (!scratch().empty()) fs::remove_all(scratch(), ignored);
}

// Registered before any target makes its own state, so that it runs after that state is gone.
bool makeScratch() {
    std::string pattern = (fs::temp_directory_path() / "pintavo-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    scratch() = pattern;
    if (::setenv("TMPDIR", pattern.c_str(), 1) != 0) return false;
    return std::atexit(removeScratch) == 0;
}

std::vector<fs::path> inputsOf(const fs::path& named, std::error_code& problem) {
    std::vector<fs::path> inputs;
    if (!fs::is_directory(named, problem)) {
        inputs.push_back(named);
        return inputs;
    }
    for (const auto& entry : fs::directory_iterator(named, problem)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    if (!makeScratch()) {
        std::fprintf(stderr, "%s: cannot make a scratch folder\n", argv[0]);
        return 1;
    }
    std::size_t count = 0;
    for (int index = 1; index < argc; ++index) {
        std::error_code problem;
        const std::vector<fs::path> inputs = inputsOf(argv[index], problem);
        if (problem) {
            std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[index], problem.message().c_str());
            return 1;
        }
        for (const fs::path& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], input.c_str());
                return 1;
            }
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
            std::printf("%s\n", input.c_str());
            std::fflush(stdout);
            (void)LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
    }
    std::printf("%zu inputs, no fault\n", count);
    // A replay of nothing proves nothing.
    return count > 0 ? 0 : 1;
}
