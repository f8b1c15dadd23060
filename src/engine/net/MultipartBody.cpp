#include "engine/net/MultipartBody.h"

#include <fmt/format.h>

namespace engine::net {

MultipartBody::MultipartBody(std::string boundary) : chosen(std::move(boundary)) {}

void MultipartBody::addFile(std::string_view name, std::string_view fileName, std::string_view contentType,
                            std::string_view bytes) {
    parts.push_back({fmt::format("Content-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                                 "Content-Type: {}\r\n\r\n",
                                 name, fileName, contentType),
                     std::string(bytes)});
}

void MultipartBody::addField(std::string_view name, std::string_view value) {
    parts.push_back(
        {fmt::format("Content-Disposition: form-data; name=\"{}\"\r\n\r\n", name), std::string(value)});
}

std::string MultipartBody::finish(Closing closing) {
    auto occurs = [this] {
        for (const Part& part : parts) {
            if (part.headers.find(chosen) != std::string::npos ||
                part.bytes.find(chosen) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    while (occurs()) chosen += "x";
    std::string body;
    for (const Part& part : parts) {
        body += "\r\n--" + chosen + "\r\n";
        body += part.headers;
        body += part.bytes;
    }
    body += "\r\n";
    if (closing == Closing::ExtraLineBreak) body += "\r\n";
    body += "--" + chosen + "--\r\n";
    return body;
}

}  // namespace engine::net
