#pragma once
// The benchmark's measuring kit. Every figure is timed together with its floor, one after the
// other in the same loop, so that a busy machine slows both; the figure reported is the median of
// the per-round ratios, which a few slow rounds cannot move.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Milliseconds since a start.
inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Blocks until the GL work queued so far is done. Every measurement starts from here, so that no
// figure pays for frames drawn before it.
void finishGl();

// Runs a piece of work once, from an idle GPU, and returns how long it took in milliseconds.
inline double timeOnce(const std::function<void()>& work) {
    finishGl();
    const auto start = Clock::now();
    work();
    return millisecondsSince(start);
}

double median(std::vector<double> values);
double percentile(std::vector<double> values, double fraction);

// One row of the report.
struct Row {
    std::string name;
    double figure = 0;  // median of the measured work
    double floor = 0;   // median of its floor
    double ratio = 0;   // median of the per-round ratios, or the difference for memory rows
    double limit = 0;
    std::string unit = "ms";
    bool difference = false;  // memory rows compare by difference, not by ratio
    std::string extra;        // printed after the row (a percentile, say)
    bool failed = false;      // the work could not be measured at all
    std::string why;

    bool overLimit() const { return failed || ratio > limit; }
};

// Times rounds of figure and floor in turn; each callable returns its own time in milliseconds
// (so that set-up outside the measured part is left out).
struct Paired {
    std::vector<double> figures;
    std::vector<double> floors;
    std::vector<double> ratios;
};
Paired measurePaired(int rounds, const std::function<double()>& figure, const std::function<double()>& floor);
Row ratioRow(const std::string& name, const Paired& paired, double limit);
// A row that could not be measured, with the reason.
Row failedRow(const std::string& name, double limit, const std::string& why);

// Resident memory of this process now and its peak, in MB.
double residentMegabytes();
double peakResidentMegabytes();

void printHeader();
void printRow(const Row& row);

}  // namespace bench
