/*
 * Times pairs of work in alternation, reduces the per-round results to medians and prints them as
 * rows of a fixed-width table. Times go from measurePaired into a Paired, through ratioRow into a
 * Row, and from there to printRow, which takes the verdict from the row's overLimit. The memory
 * readers stand apart from that path and parse /proc/self/status, so they depend on Linux's proc
 * file system.
 */
#include "Bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bench {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1, 2, 4, 9} gives (2 + 4) / 2 = 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: 200 values at 0.99 give lround(197.01) = 197, the 198th smallest.
    const auto at = std::size_t(std::lround(fraction * double(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

Paired measurePaired(int rounds, const std::function<double()>& figure,
                     const std::function<double()>& floor) {
    Paired paired;
    for (int round = 0; round < rounds; ++round) {
        finishGl();
        const double base = floor();
        finishGl();
        const double measured = figure();
        paired.floors.push_back(base);
        paired.figures.push_back(measured);
        // A floor of zero gives ratio 0 instead of a division by zero.
        paired.ratios.push_back(base > 0 ? measured / base : 0);
    }
    return paired;
}

Row ratioRow(const std::string& name, const Paired& paired, double limit) {
    Row row;
    row.name = name;
    row.figure = median(paired.figures);
    row.floor = median(paired.floors);
    // This need not equal figure / floor: figures 2, 9, 8 over floors 1, 3, 8 have ratios 2, 3, 1
    // and median 2, while the medians alone give 8 / 3.
    row.ratio = median(paired.ratios);
    row.limit = limit;
    return row;
}

Row failedRow(const std::string& name, double limit, const std::string& why) {
    Row row;
    row.name = name;
    row.limit = limit;
    row.failed = true;
    row.why = why;
    return row;
}

namespace {

// A "VmRSS:" style line of /proc/self/status, in MB.
double statusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Searching backwards from position 0 can match only at the line's start, so this is a
        // prefix test.
        if (line.rfind(key, 0) != 0) continue;
        std::istringstream fields(line.substr(key.size()));
        double kilobytes = 0;
        fields >> kilobytes;
        return kilobytes / 1024.0;
    }
    return 0;
}

}  // namespace

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

void printHeader() {
    std::printf("%-58s %12s %12s %9s %7s\n", "name", "figure", "floor", "ratio", "limit");
}

void printRow(const Row& row) {
    if (row.failed) {
        std::printf("%-58s %12s %12s %9s %7.2f  FAILED: %s\n", row.name.c_str(), "-", "-", "-", row.limit,
                    row.why.c_str());
    } else if (row.difference) {
        std::printf("%-58s %9.1f %s %9.1f %s %+8.1f %+7.1f%s\n", row.name.c_str(), row.figure,
                    row.unit.c_str(), row.floor, row.unit.c_str(), row.ratio, row.limit,
                    row.overLimit() ? "  OVER" : "");
    } else {
        std::printf("%-58s %9.3f %s %9.3f %s %8.2fx %6.1fx%s\n", row.name.c_str(), row.figure,
                    row.unit.c_str(), row.floor, row.unit.c_str(), row.ratio, row.limit,
                    row.overLimit() ? "  OVER" : "");
    }
    if (!row.extra.empty()) std::printf("    %s\n", row.extra.c_str());
    std::fflush(stdout);
}

}  // namespace bench
