// The file root: uploaded and generated files under DATA/files. Stored names are made here from the
// kind, the owner and a digest of the content, never from a name a client sent, so that a name is
// unique across folders and changes when its content does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace service {

class FileStore {
  public:
    explicit FileStore(std::string rootFolder);

    // Writes the bytes and returns their address relative to the file root ("files/works/...").
    // The suffix ends the name (for example "_m.jpg" or ".png").
    std::string store(std::string_view folder, std::string_view stem, std::string_view suffix,
                      std::string_view bytes);
    // The same, under a fixed name that keeps its name when its content changes ("1001.zip").
    std::string storeNamed(std::string_view folder, std::string_view name, std::string_view bytes);

    // The bytes of an address relative to the file root; nothing for an address that would leave
    // the root or names no file.
    std::optional<std::string> read(std::string_view address) const;
    bool exists(std::string_view address) const;

    // True for a name of letters, digits, "_", "-" and "." that does not start with a dot.
    static bool safeName(std::string_view name);

  private:
    std::string root;
};

}  // namespace service
