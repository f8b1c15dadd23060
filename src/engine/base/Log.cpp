/*
 * Writes each message as one line straight to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

void logLine(LogLevel level, std::string_view text) {
    // Indexed by the LogLevel value, so the order must match the enum.
    static constexpr const char* kPrefix[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "pintavo %s: %.*s\n", kPrefix[static_cast<int>(level)],
                 static_cast<int>(text.size()), text.data());
}

}  // namespace engine
