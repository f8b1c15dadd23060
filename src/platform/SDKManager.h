#pragma once
// The game's side of the phone bridge: the calls that the service client, the
// sharing code and the screens make towards the phone.
#include <string>

class SDKManager {
  public:
    // The picture-format version and the platform word sent with every request.
    static std::string getVersion() { return "2.4"; }
    static std::string getPlatform() { return "PALTFORM_ANROID"; }
};
