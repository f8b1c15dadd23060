/*
 * Maps ColorInfo to JSON, with custom functions for the two members whose C++ type is not a plain
 * int. The brightness has no entry, so it is neither read nor written.
 */
#include "records/ColorInfo.h"

namespace {

void readColourType(ColorInfo& colour, const rapidjson::Value& object, std::string_view key) {
    // Narrowed to 16 bits: 70000 would be stored as 4464.
    colour.colortype = static_cast<int16_t>(records::readInt(object, key));
}
void writeColourType(const ColorInfo& colour, records::JsonWriter& writer) {
    writer.Int(colour.colortype);
}

// The packed pair is written as a signed word, so "no own colours" appears as -1.
void readAdditional(ColorInfo& colour, const rapidjson::Value& object, std::string_view key) {
    // The cast undoes the signed form: -1 becomes 0xFFFFFFFF again, equal to kNoOwnColours.
    colour.color_additional = static_cast<uint32_t>(records::readInt(object, key));
}
void writeAdditional(const ColorInfo& colour, records::JsonWriter& writer) {
    writer.Int(static_cast<int32_t>(colour.color_additional));
}

}  // namespace

const records::RecordFields<ColorInfo>& ColorInfo::fields() {
    static const records::RecordFields<ColorInfo> list{{
        records::customField<ColorInfo>("colortype", &readColourType, &writeColourType),
        RECORD_FIELD(ColorInfo, color),
        records::customField<ColorInfo>("color_additional", &readAdditional, &writeAdditional),
    }};
    return list;
}
