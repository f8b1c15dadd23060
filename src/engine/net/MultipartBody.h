#pragma once
// Builds a multipart/form-data body byte for byte. Every part opens with a
// line break before its delimiter. The boundary is lengthened until it occurs
// in no part, so that content can never end a part early.
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

class MultipartBody {
  public:
    explicit MultipartBody(std::string boundary);

    void addFile(std::string_view name, std::string_view fileName, std::string_view contentType,
                 std::string_view bytes);
    void addField(std::string_view name, std::string_view value);

    enum class Closing { Plain, ExtraLineBreak };
    // The whole body: the parts, a line break (two with ExtraLineBreak), then
    // the closing delimiter and a line break.
    std::string finish(Closing closing);
    // The boundary finally used; read it after finish.
    const std::string& boundary() const { return chosen; }
    std::string contentTypeLine() const { return "Content-Type: multipart/form-data; boundary=" + chosen; }

  private:
    struct Part {
        std::string headers;  // the lines after the delimiter, ending in the blank line
        std::string bytes;
    };
    std::string chosen;
    std::vector<Part> parts;
};

}  // namespace engine::net
