#pragma once
// Typed reads of members of a JSON object. A missing member, a member of
// another type or a value that is no object gives the type's zero value.
#include <rapidjson/document.h>

#include <string>

int getJsonInt(const rapidjson::Value& object, const char* key);
bool getJsonBool(const rapidjson::Value& object, const char* key);
float getJsonFloat(const rapidjson::Value& object, const char* key);
std::string getJsonStr(const rapidjson::Value& object, const char* key);

// Parses text iteratively, so that deep nesting cannot exhaust the stack.
// On a parse error the document holds a null value.
bool parseJson(rapidjson::Document& document, const std::string& text);

// The compact text of a value.
std::string writeJson(const rapidjson::Value& value);
