/*
 * Holds the host's settings as text in one shared map: loadFromJson() merges a JSON object into
 * it, and get() looks up a key.
 */
#include "engine/system/Settings.h"

#include <rapidjson/document.h>

namespace engine {

Settings* Settings::getInstance() {
    static Settings* settings = new Settings();
    return settings;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    // A key stored with an empty value returns that value, not the fallback.
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

bool Settings::loadFromJson(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    // Integers and booleans become text, so 8080 is stored as "8080"; other kinds are skipped.
    // Names already held are overwritten, and the rest stay.
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        if (member->value.IsString())
            values[member->name.GetString()] =
                std::string(member->value.GetString(), member->value.GetStringLength());
        else if (member->value.IsInt())
            values[member->name.GetString()] = std::to_string(member->value.GetInt());
        else if (member->value.IsBool())
            values[member->name.GetString()] = member->value.GetBool() ? "true" : "false";
    }
    return true;
}

}  // namespace engine
