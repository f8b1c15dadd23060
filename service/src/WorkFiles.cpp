/*
 * Stores a work's canvas and its three previews under one shared stem and returns their addresses.
 */
#include "WorkFiles.h"

#include "Codec.h"

namespace service {

WorkFiles storeWorkFiles(FileStore& files, const std::string& folder, long long ownerId,
                         const std::string& canvas, const std::string& small, const std::string& middle,
                         const std::string& big) {
    constexpr size_t kDigestLength = 12;
    // The zero bytes mark where one file ends, so moving bytes from one file to the next changes
    // the digest. The same owner and the same four files give the same names again.
    std::string stem = "w" + std::to_string(ownerId) + "_" +
                       sha1Hex(canvas + '\0' + small + '\0' + middle + '\0' + big).substr(0, kDigestLength);
    WorkFiles stored;
    stored.canvasfile = files.storeNamed(folder, stem + ".bin", canvas);
    stored.preview = files.storeNamed(folder, stem + "_pv.jpg", small);
    // The big preview stands in for a missing middle one, so preview_m gets a file in either case.
    stored.preview_m = files.storeNamed(folder, stem + "_m.jpg", middle.empty() ? big : middle);
    stored.preview_big = files.storeNamed(folder, stem + "_big.jpg", big);
    return stored;
}

}  // namespace service
