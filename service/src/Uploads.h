// Checks shared by the scripts that take files: every part's file name must be a plain name, and
// pictures must be PNG or JPEG data.
#pragma once

#include <string>

#include "Service.h"

namespace service {

// An error answer when some part of the upload carries a file name that could name a path.
bool uploadNamesAreSafe(const Call& call);
bool looksLikeImage(const std::string& bytes);
// The part's bytes, or the empty text when the part is missing.
std::string uploadedBytes(const Call& call, const std::string& part);

}  // namespace service
