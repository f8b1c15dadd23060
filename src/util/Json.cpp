/*
 * Reads typed members out of rapidjson values and converts between JSON text and documents. The
 * readers share one lookup that yields null for a non-object or an absent key, and they also
 * accept numbers and flags written as strings. A caller cannot tell an absent member from one that
 * holds zero.
 */
#include "util/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    // FindMember may be called on objects only, so this check comes first. The pointer returned
    // points into the document and is valid only while that value stays in place.
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

}  // namespace

int getJsonInt(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return 0;
    // IsInt holds only for integers that fit a signed 32-bit int, so 3.5 and 3000000000 both read
    // as 0.
    if (value->IsInt()) return value->GetInt();
    if (value->IsString()) return std::atoi(value->GetString());
    return 0;
}

bool getJsonBool(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return false;
    if (value->IsTrue()) return true;
    // Only 1 counts as true; 2 or the string "true" reads as false.
    if (value->IsInt()) return value->GetInt() == 1;
    if (value->IsString()) return std::atoi(value->GetString()) == 1;
    return false;
}

float getJsonFloat(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return 0.0f;
    if (value->IsNumber()) return static_cast<float>(value->GetDouble());
    if (value->IsString()) return static_cast<float>(std::atof(value->GetString()));
    return 0.0f;
}

std::string getJsonStr(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    if (!value || !value->IsString()) return std::string();
    // Passing the length keeps zero bytes inside the string, which would otherwise end it.
    return std::string(value->GetString(), value->GetStringLength());
}

bool parseJson(rapidjson::Document& document, const std::string& text) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        engine::log("GetParseError {}", rapidjson::GetParseError_En(document.GetParseError()));
        document.SetNull();
        return false;
    }
    return true;
}

std::string writeJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}
