#pragma once
// Stands in for the phone's error log and keeps the lines that reached it, in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/java/DesktopBridge.h"

namespace testing_support {

// Installs a phone bridge whose only method is the error log; its lines go to `lines`.
inline void recordPhoneErrorLog(std::vector<std::string>& lines) {
    auto bridge = std::make_unique<engine::java::DesktopBridge>();
    bridge->registerHandler("AppActivity", "LogError", "(Ljava/lang/String;)V",
                            [&lines](const std::vector<engine::java::JavaValue>& arguments) {
                                lines.push_back(std::get<std::string>(arguments[0]));
                                return engine::java::JavaValue{};
                            });
    engine::java::setPhoneBridge(std::move(bridge));
}

}  // namespace testing_support
