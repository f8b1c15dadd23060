/*
 * Converts a placement to and from a JSON object with four number keys. loadFromFile reads the
 * file and hands its text to fromJsonText, which looks up the same keys that saveToJson writes.
 */
#include "colouring/BackgroundPlacement.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "util/Files.h"
#include "util/Json.h"

std::string BackgroundPlacement::saveToJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("bg_offsetX");
    writer.Double(offsetX);
    writer.Key("bg_offsetY");
    writer.Double(offsetY);
    writer.Key("bg_scale");
    writer.Double(scale);
    writer.Key("bg_rotation");
    writer.Double(rotation);
    writer.EndObject();
    return buffer.GetString();
}

BackgroundPlacement BackgroundPlacement::fromJsonText(const std::string& text) {
    // Zeros are spelled out because BackgroundPlacement{} would give 0.1, 0.1, 0.8 and 0.
    BackgroundPlacement placement{0, 0, 0, 0};
    rapidjson::Document document;
    if (!parseJson(document, text)) return placement;
    placement.offsetX = getJsonFloat(document, "bg_offsetX");
    placement.offsetY = getJsonFloat(document, "bg_offsetY");
    placement.scale = getJsonFloat(document, "bg_scale");
    placement.rotation = getJsonFloat(document, "bg_rotation");
    return placement;
}

BackgroundPlacement BackgroundPlacement::loadFromFile(const std::string& path) {
    auto text = readWholeFile(path);
    // Caught here since fromJsonText would turn an empty text into scale 0 instead of the default
    // 0.8.
    if (!text || text->empty()) return BackgroundPlacement{};
    return fromJsonText(*text);
}
