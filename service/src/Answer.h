// What a script returns: a code, its text and the members of the answer object. The service writes
// "code" and "desc" first, then the members.
#pragma once

#include <string>
#include <utility>

#include "Codes.h"
#include "Json.h"

namespace service {

struct Answer {
    int code = code::kOk;
    std::string desc = "ok";
    Json body = Json::object();

    static Answer ok(Json members = Json::object()) { return Answer{code::kOk, "ok", std::move(members)}; }
    static Answer error(int errorCode, std::string text) {
        return Answer{errorCode, std::move(text), Json::object()};
    }
    bool succeeded() const { return code == code::kOk; }

    // The whole answer object as compact JSON text.
    std::string text() const;
};

}  // namespace service
