#pragma once
// The groups of figures; each returns its rows, measured in order.
#include <string>
#include <vector>

#include "Bench.h"

namespace bench {

std::vector<Row> colouringFigures();
std::vector<Row> screenFigures();
std::vector<Row> startUpFigures();
std::vector<Row> decodeFigures();
// Runs the two sides below in child processes of this program.
std::vector<Row> memoryFigures(const std::string& self);

// The child sides: each prints "value.NAME NUMBER" lines and returns the exit status.
int runBareGlProgram();
int runScreenTour();

}  // namespace bench
