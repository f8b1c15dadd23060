#pragma once
// The binary layouts of a work's history and canvas files, the placement file
// of its background photo, and the names of the files that hold a work.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colouring/CanvasMap.h"
#include "colouring/DrawActionInfo.h"

namespace workfiles {

inline constexpr std::size_t kHeaderSize = 12;  // tag and record count
inline constexpr std::size_t kActionRecordSize = 36;
inline constexpr std::size_t kCanvasRecordSize = 16;
inline constexpr std::uint32_t kFormatVersion = 1;

std::string encodeActions(const DrawActionList& steps);
std::string encodeCanvas(const CanvasMap& canvas);

// Either layout is accepted by both readers; a short or foreign buffer gives an
// empty result and a truncated one the records that are complete.
DrawActionList loadActionFromMemory(const std::uint8_t* data, std::size_t length);
CanvasMap loadCanvasFromMemory(const std::uint8_t* data, std::size_t length);
inline DrawActionList loadActionFromMemory(std::string_view bytes) {
    return loadActionFromMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
inline CanvasMap loadCanvasFromMemory(std::string_view bytes) {
    return loadCanvasFromMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace workfiles
