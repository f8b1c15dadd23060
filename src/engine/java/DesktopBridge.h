#pragma once
// The phone's side on the desktop: the desktop program registers one handler
// per static method (by class path, name and signature) and the game's calls
// reach them. A call with no handler, or with arguments that do not fit the
// signature, answers nothing, exactly as a missing Java method would.
// docs/phone-bridge.md lists the methods a desktop program should offer.
#include <functional>
#include <map>
#include <tuple>

#include "engine/java/PhoneBridge.h"

namespace engine::java {

class DesktopBridge : public PhoneBridge {
  public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;

    // Replaces any handler of the same method; false for a signature the bridge cannot pass.
    bool registerHandler(const std::string& classPath, const std::string& method,
                         const std::string& signature, Handler handler);
    bool hasHandler(const std::string& classPath, const std::string& method,
                    const std::string& signature) const;

    std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<JavaValue>& arguments) override;

  private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Handler> handlers;
};

}  // namespace engine::java
