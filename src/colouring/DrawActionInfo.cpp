#include "colouring/DrawActionInfo.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "util/Json.h"

void DrawActionInfo::createFromJson(const rapidjson::Value& value) {
    user = getJsonInt(value, "user");
    index = getJsonInt(value, "index");
    step = std::int16_t(getJsonInt(value, "step"));
    group = std::int16_t(getJsonInt(value, "group"));
    if (value.IsObject() && value.HasMember("oldcolor")) oldcolor.createFromJson(value["oldcolor"]);
    if (value.IsObject() && value.HasMember("newcolor")) newcolor.createFromJson(value["newcolor"]);
}

std::string DrawActionInfo::saveToJson() const {
    rapidjson::Document document;
    auto& allocator = document.GetAllocator();
    document.SetObject();
    document.AddMember("user", user, allocator);
    document.AddMember("index", index, allocator);
    document.AddMember("step", int(step), allocator);
    document.AddMember("group", int(group), allocator);
    rapidjson::Value before;
    oldcolor.writeJson(before, allocator);
    document.AddMember("oldcolor", before, allocator);
    rapidjson::Value after;
    newcolor.writeJson(after, allocator);
    document.AddMember("newcolor", after, allocator);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}
