// Messages that the room service pushes over the websocket, as the client reads and dispatches
// them with no room screen open.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/WebSocketManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    WebSocketManager::getInstance()->dispatch(text);
    return 0;
}
