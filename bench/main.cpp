// The game's speed and memory, measured off screen with the real renderer and content. Each row
// gives the figure, its floor, their ratio (or difference) and the limit; the program exits with 1
// when a row is over its limit or could not be measured.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Bench.h"
#include "Figures.h"

int main(int argc, char** argv) {
    std::string only;
    if (argc > 1 && std::strcmp(argv[1], "--bare-gl-program") == 0) return bench::runBareGlProgram();
    if (argc > 1 && std::strcmp(argv[1], "--screen-tour") == 0) return bench::runScreenTour();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("Usage: pintavo-bench [--only decode|colouring|screens|startup|memory]");
            return 0;
        }
    }
    bench::printHeader();
    bool over = false;
    auto report = [&](const std::vector<bench::Row>& rows) {
        for (const bench::Row& row : rows) {
            bench::printRow(row);
            over = over || row.overLimit();
        }
    };
    if (only.empty() || only == "decode") report(bench::decodeFigures());
    if (only.empty() || only == "colouring") report(bench::colouringFigures());
    if (only.empty() || only == "screens") report(bench::screenFigures());
    if (only.empty() || only == "startup") report(bench::startUpFigures());
    if (only.empty() || only == "memory")
        report(bench::memoryFigures(std::filesystem::read_symlink("/proc/self/exe").string()));
    std::printf("%s\n", over ? "some figures are over their limits" : "every figure is within its limit");
    return over ? 1 : 0;
}
