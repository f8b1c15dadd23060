/*
 * Keeps settings in a map that is filled from the JSON file on first use and serialised back in
 * full by flush(). Getters and setters call load() first, and setting or deleting a value flushes
 * at once. Reading converts between booleans and integers, but not to or from text.
 */
#include "engine/scene/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
    // Allocated once and not deleted, so it stays usable while other statics are destroyed at
    // exit.
    static UserDefault* instance = new UserDefault();
    return instance;
}

std::string UserDefault::getFilePath() const {
    return writablePath() + kFileName;
}

void UserDefault::load() {
    if (loaded) return;
    // Set before reading, so a missing or broken file is tried once and not on every access.
    loaded = true;
    values.clear();
    std::ifstream file(getFilePath(), std::ios::binary);
    if (!file) return;
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        logError("the settings file {} is not valid JSON; starting with no saved values", getFilePath());
        return;
    }
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        // Passing the length keeps a key with an embedded null character whole.
        const std::string key(member->name.GetString(), member->name.GetStringLength());
        const auto& value = member->value;
        // Fractions, nulls, arrays, objects and integers beyond the range of int match no branch
        // and are not taken into the map. If a name occurs twice, the last accepted value wins.
        if (value.IsBool())
            values[key] = value.GetBool();
        else if (value.IsInt())
            values[key] = value.GetInt();
        else if (value.IsString())
            values[key] = std::string(value.GetString(), value.GetStringLength());
    }
}

void UserDefault::reload() {
    // The old values stay in the map until load() clears them on the next access.
    loaded = false;
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) {
    load();
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (auto* value = std::get_if<bool>(&found->second)) return *value;
    // A stored integer reads as a flag: 0 is false, 5 is true.
    if (auto* value = std::get_if<int>(&found->second)) return *value != 0;
    return fallback;
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) {
    load();
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (auto* value = std::get_if<int>(&found->second)) return *value;
    if (auto* value = std::get_if<bool>(&found->second)) return *value ? 1 : 0;
    return fallback;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) {
    load();
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    // Numbers and booleans are not turned into text; they give the fallback.
    if (auto* value = std::get_if<std::string>(&found->second)) return *value;
    return fallback;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    load();
    values[key] = value;
    flush();
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    load();
    values[key] = value;
    flush();
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    load();
    values[key] = value;
    flush();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    load();
    values.erase(key);
    flush();
}

bool UserDefault::flush() {
    // Without this, a flush straight after reload() would write the old map over a file not yet
    // read again.
    load();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        if (auto* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else if (auto* number = std::get_if<int>(&value))
            writer.Int(*number);
        else {
            const auto& text = std::get<std::string>(value);
            writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
    writer.EndObject();

    const std::string path = getFilePath();
    std::error_code code;
    // The error-code form does not throw; a folder that cannot be made shows up as a failed write
    // below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
    // Written beside and renamed over, through the io layer, so that a full disk or a crash leaves
    // the old settings (and the account in them) whole.
    const IoStatus written = replaceFile(path, std::string_view(buffer.GetString(), buffer.GetSize()));
    if (!written) {
        logError("cannot write the settings file: {}", written.error());
        return false;
    }
    return true;
}

}  // namespace engine
