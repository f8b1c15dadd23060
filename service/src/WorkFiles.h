// How a work's files are named in the file root: one stem X made from the owner and a digest of
// every file, with the canvas at X.bin and the previews at X_pv.jpg, X_m.jpg and X_big.jpg, so that
// the big preview of a canvas file is always found beside it.
#pragma once

#include <string>

#include "FileStore.h"

namespace service {

struct WorkFiles {
    std::string canvasfile;
    std::string preview;
    std::string preview_m;
    std::string preview_big;
};

WorkFiles storeWorkFiles(FileStore& files, const std::string& folder, long long ownerId,
                         const std::string& canvas, const std::string& small, const std::string& middle,
                         const std::string& big);

}  // namespace service
