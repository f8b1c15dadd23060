#pragma once
// The phone's side reached through JNI: each call looks the static method up
// by class path, name and signature, passes the arguments (texts as UTF-16,
// so that characters beyond the Basic Multilingual Plane survive), converts
// the result and drops every local reference it made. A missing class or
// method, or a Java exception, answers nothing and leaves no exception pending.
#include <string>

#include "engine/java/PhoneBridge.h"

namespace engine::java {

class JniBridge : public PhoneBridge {
  public:
    // The JavaVM* of the process; kept as an opaque pointer so that this
    // header stays free of jni.h.
    explicit JniBridge(void* javaVm);

    std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<JavaValue>& arguments) override;

  private:
    void* vm;
};

// Text conversions for natives: env is a JNIEnv*, text a jstring.
std::string utf8FromJava(void* env, void* text);
// A new local jstring holding the UTF-8 text (invalid bytes become U+FFFD).
void* javaFromUtf8(void* env, const std::string& text);
std::u16string utf16FromUtf8(const std::string& text);
std::string utf8FromUtf16(const std::u16string& text);

}  // namespace engine::java
