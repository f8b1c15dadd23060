#pragma once
// Stands in for the phone's share and clipboard calls and keeps what reached them, in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/java/DesktopBridge.h"

namespace testing_support {

struct PhoneCall {
    std::string method;
    std::vector<engine::java::JavaValue> arguments;
};

// Installs a phone bridge that records the link shares and the clipboard copies into `calls`;
// `weChatInstalled` is what the phone answers when asked for WeChat.
inline void recordPhoneCalls(std::vector<PhoneCall>& calls, bool weChatInstalled = false) {
    using engine::java::JavaValue;
    auto bridge = std::make_unique<engine::java::DesktopBridge>();
    const std::string share = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
    for (const char* method : {"sendWXShareLink", "sendWeiXinCircleLink", "sendWBShareLink"}) {
        bridge->registerHandler("AppActivity", method, share,
                                [&calls, method](const std::vector<JavaValue>& args) {
                                    calls.push_back({method, args});
                                    return JavaValue{};
                                });
    }
    bridge->registerHandler("EngineActivity", "copyTextToClipboard", "(Ljava/lang/String;)V",
                            [&calls](const std::vector<JavaValue>& args) {
                                calls.push_back({"copy", args});
                                return JavaValue{};
                            });
    bridge->registerHandler(
        "AppActivity", "isInstallWeiXin", "()Z",
        [weChatInstalled](const std::vector<JavaValue>&) { return JavaValue{weChatInstalled}; });
    engine::java::setPhoneBridge(std::move(bridge));
}

}  // namespace testing_support
