/*
 * Builds a JSON tree and turns it into text. set and push grow an object or an array in place,
 * find and size read it, and dump starts an empty string that write fills by walking the tree
 * depth first. That one string is handed down through the recursion, so nested values append to it
 * directly instead of being joined from pieces.
 */
#include "Json.h"

#include <cstdio>

namespace service {

Json& Json::set(const std::string& key, Json member) {
    // A value of another kind is dropped here for an empty object, so calling set on a number or
    // an array discards what it held.
    if (!isObject()) value = Members{};
    auto& members = std::get<Members>(value);
    for (auto& entry : members) {
        if (entry.first == key) {
            // A repeated key keeps its first position and takes the new value: a=1, b=2 and then
            // a=3 is written as a=3, b=2.
            entry.second = std::move(member);
            return *this;
        }
    }
    members.emplace_back(key, std::move(member));
    return *this;
}

Json& Json::push(Json element) {
    if (!isArray()) value = Elements{};
    std::get<Elements>(value).push_back(std::move(element));
    return *this;
}

size_t Json::size() const {
    if (isObject()) return std::get<Members>(value).size();
    if (isArray()) return std::get<Elements>(value).size();
    return 0;
}

const Json* Json::find(const std::string& key) const {
    if (!isObject()) return nullptr;
    for (const auto& entry : std::get<Members>(value)) {
        // The pointer aims into the vector's storage, so a later set that adds a member can leave
        // it dangling.
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

namespace {

void writeString(std::string& out, const std::string& text) {
    out.push_back('"');
    // Read as unsigned because a signed char would turn UTF-8 bytes from 0x80 up negative, and the
    // test against 0x20 would then escape them.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
                    out += escaped;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

}  // namespace

void Json::write(std::string& out) const {
    if (std::holds_alternative<std::nullptr_t>(value)) {
        out += "null";
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else if (const long long* number = std::get_if<long long>(&value)) {
        out += std::to_string(*number);
    } else if (const double* real = std::get_if<double>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", *real);
        out += text;
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        writeString(out, *text);
    } else if (const Raw* raw = std::get_if<Raw>(&value)) {
        // Raw text skips writeString, since quoting it would turn a ready JSON value into a
        // string.
        out += raw->text;
    } else if (const Members* members = std::get_if<Members>(&value)) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, member] : *members) {
            if (!first) out.push_back(',');
            first = false;
            writeString(out, key);
            out.push_back(':');
            member.write(out);
        }
        out.push_back('}');
    } else if (const Elements* elements = std::get_if<Elements>(&value)) {
        out.push_back('[');
        bool first = true;
        for (const auto& element : *elements) {
            if (!first) out.push_back(',');
            first = false;
            element.write(out);
        }
        out.push_back(']');
    }
}

}  // namespace service
