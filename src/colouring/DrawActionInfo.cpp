/*
 * Turns one colouring step into a JSON object and back under the same six keys, leaving both
 * nested colours to the colour type's own reader and writer.
 */
#include "colouring/DrawActionInfo.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "util/Json.h"

void DrawActionInfo::createFromJson(const rapidjson::Value& value) {
    user = getJsonInt(value, "user");
    index = getJsonInt(value, "index");
    step = std::int16_t(getJsonInt(value, "step"));
    group = std::int16_t(getJsonInt(value, "group"));
    // A colour whose key is absent keeps what it held before the call, so a fresh object ends up
    // with its defaults.
    if (value.IsObject() && value.HasMember("oldcolor")) oldcolor.createFromJson(value["oldcolor"]);
    if (value.IsObject() && value.HasMember("newcolor")) newcolor.createFromJson(value["newcolor"]);
}

std::string DrawActionInfo::saveToJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("user");
    writer.Int(user);
    writer.Key("index");
    writer.Int(index);
    writer.Key("step");
    writer.Int(step);
    writer.Key("group");
    writer.Int(group);
    const std::string before = oldcolor.saveToJson();
    writer.Key("oldcolor");
    // The colour is already JSON text, so it goes in as it stands; writing it as a string would
    // quote and escape it.
    writer.RawValue(before.c_str(), before.size(), rapidjson::kObjectType);
    const std::string after = newcolor.saveToJson();
    writer.Key("newcolor");
    writer.RawValue(after.c_str(), after.size(), rapidjson::kObjectType);
    writer.EndObject();
    return buffer.GetString();
}
