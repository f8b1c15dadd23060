/*
 * Looks at the uploaded parts of a call without changing them: their names, their bytes, and
 * whether those bytes begin like a picture.
 */
#include "Uploads.h"

#include "FileStore.h"

namespace service {

bool uploadNamesAreSafe(const Call& call) {
    for (const auto& [part, upload] : call.uploads) {
        // The part's own name is tested along with the file name, and one bad name refuses the
        // whole upload.
        if (!FileStore::safeName(part) || !FileStore::safeName(upload.filename)) return false;
    }
    return true;
}

// Compares only the leading signature bytes, so a damaged picture with a good start passes. Data
// shorter than the signature, including none, fails.
bool looksLikeImage(const std::string& bytes) {
    static const std::string png("\x89PNG\r\n\x1a\n", 8);
    bool isPng = bytes.compare(0, png.size(), png) == 0;
    bool isJpeg = bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                  static_cast<unsigned char>(bytes[1]) == 0xD8 &&
                  static_cast<unsigned char>(bytes[2]) == 0xFF;
    return isPng || isJpeg;
}

std::string uploadedBytes(const Call& call, const std::string& part) {
    auto found = call.uploads.find(part);
    return found == call.uploads.end() ? std::string() : found->second.content;
}

}  // namespace service
