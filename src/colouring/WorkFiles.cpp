/*
 * Converts step histories and canvases to and from a byte layout of an eight-character tag, a
 * record count, the records and a closing version word. The loaders look at the tag to find which
 * kind they were given and convert when it is the other one, so either kind of data can be asked
 * for as steps or as a canvas. Damaged data yields the records that could be read, or an empty
 * result, and no error is reported.
 */
#include "colouring/WorkFiles.h"

#include <span>

#include "colouring/ByteReader.h"
#include "colouring/ByteWriter.h"
#include "colouring/CanvasHistory.h"

namespace workfiles {

namespace {

constexpr const char* kActionTag = "DRAWACTI";
constexpr const char* kCanvasTag = "DRAWCOLO";
// Only the first byte and the fifth are told apart: "DRAW" then 'A' or 'C'.
constexpr std::size_t kKindByte = 4;
constexpr std::uint8_t kTagStart = 'D';
constexpr std::uint8_t kActionKind = 'A';
constexpr std::uint8_t kCanvasKind = 'C';
constexpr std::size_t kCountOffset = 8;

// The field order and widths must match getColour exactly: 2 + 2 + 4 + 4 = 12 bytes. Changing one
// side alone shifts the fields that follow.
void putColour(ByteWriter& out, const ColorInfo& colour) {
    out.writeI16(colour.colortype);
    out.writeI16(colour.bright);
    out.writeI32(colour.color);
    out.writeU32(colour.color_additional);
}

bool getColour(ByteReader& in, ColorInfo& colour) {
    return in.readI16(colour.colortype) && in.readI16(colour.bright) && in.readI32(colour.color) &&
           in.readU32(colour.color_additional);
}

// Positions the reader on the first record and returns how many the header announces.
std::uint32_t recordCount(ByteReader& in) {
    std::uint32_t count = 0;
    // A header that ends early counts as zero records, so the callers return an empty result.
    if (!in.skip(kCountOffset) || !in.readU32(count)) return 0;
    return count;
}

DrawActionList readSteps(ByteReader& in) {
    DrawActionList steps;
    const std::uint32_t announced = recordCount(in);
    const std::size_t available = in.remaining() / kActionRecordSize;
    // The announced count is limited to what the remaining bytes can hold before memory is
    // reserved. A header promising a million steps with room for three reserves and reads three.
    const std::size_t count = std::min<std::size_t>(announced, available);
    steps.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        DrawActionInfo step;
        if (!in.readI32(step.user) || !in.readI32(step.index) || !in.readI16(step.step) ||
            !in.readI16(step.group) || !getColour(in, step.oldcolor) || !getColour(in, step.newcolor)) {
            // A step that fails partway is dropped, while the complete ones before it are kept.
            break;
        }
        steps.push_back(step);
    }
    return steps;
}

CanvasMap readCanvas(ByteReader& in) {
    CanvasMap canvas;
    const std::uint32_t announced = recordCount(in);
    const std::size_t available = in.remaining() / kCanvasRecordSize;
    const std::size_t count = std::min<std::size_t>(announced, available);
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t region = 0;
        ColorInfo colour;
        if (!in.readI32(region) || !getColour(in, colour)) break;
        // If a region appears twice, the later record wins.
        canvas[region] = colour;
    }
    return canvas;
}

}  // namespace

std::string encodeActions(const DrawActionList& steps) {
    ByteWriter out;
    out.writeTag(kActionTag);
    out.writeU32(std::uint32_t(steps.size()));
    for (const auto& step : steps) {
        out.writeI32(step.user);
        out.writeI32(step.index);
        out.writeI16(step.step);
        out.writeI16(step.group);
        putColour(out, step.oldcolor);
        putColour(out, step.newcolor);
    }
    // The version follows the records, so the count stays directly after the tag, where
    // recordCount looks for it. The readers here stop after the records and do not check this
    // word.
    out.writeU32(kFormatVersion);
    const auto bytes = out.take();
    return std::string(bytes.begin(), bytes.end());
}

std::string encodeCanvas(const CanvasMap& canvas) {
    ByteWriter out;
    out.writeTag(kCanvasTag);
    out.writeU32(std::uint32_t(canvas.size()));
    for (const auto& [region, colour] : canvas) {
        out.writeI32(region);
        putColour(out, colour);
    }
    out.writeU32(kFormatVersion);
    const auto bytes = out.take();
    return std::string(bytes.begin(), bytes.end());
}

DrawActionList loadActionFromMemory(const std::uint8_t* data, std::size_t length) {
    // The length test has to come before the tag bytes are looked at, since a null or short buffer
    // may not hold them.
    if (!data || length < kHeaderSize || data[0] != kTagStart) return {};
    ByteReader in(std::span<const std::uint8_t>(data, length));
    if (data[kKindByte] == kActionKind) return readSteps(in);
    // A canvas has no recorded order of its own, so its regions are handed on to be turned into
    // steps.
    if (data[kKindByte] == kCanvasKind) return getActionFromCanvas(readCanvas(in));
    return {};
}

CanvasMap loadCanvasFromMemory(const std::uint8_t* data, std::size_t length) {
    // Anything shorter than the header cannot hold a canvas; reading its count would overrun.
    if (!data || length < kHeaderSize || data[0] != kTagStart) return {};
    ByteReader in(std::span<const std::uint8_t>(data, length));
    if (data[kKindByte] == kCanvasKind) return readCanvas(in);
    // A history is decoded in full first, then reduced to the canvas it describes.
    if (data[kKindByte] == kActionKind) return getCanvasByActions(readSteps(in));
    return {};
}

}  // namespace workfiles
