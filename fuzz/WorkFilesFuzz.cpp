// A work's files as the colouring screen reads them: the step history and the canvas map. A damaged
// file must come back as an empty or shorter result, never as a read past its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "colouring/WorkFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DrawActionList steps = workfiles::loadActionFromMemory(bytes);
    const CanvasMap canvas = workfiles::loadCanvasFromMemory(bytes);
    // What was read writes back out and reads again to the same thing.
    const std::string again = workfiles::encodeActions(steps);
    if (workfiles::loadActionFromMemory(again).size() != steps.size()) __builtin_trap();
    const std::string canvasAgain = workfiles::encodeCanvas(canvas);
    if (workfiles::loadCanvasFromMemory(canvasAgain).size() != canvas.size()) __builtin_trap();
    return 0;
}
