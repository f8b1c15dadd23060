/*
 * Carries static calls from C++ into Java. callStatic checks the signature and arguments first,
 * then finds the thread's environment, the class and the method, converts the arguments, calls,
 * and converts the answer back. A LocalFrame collects the references made on the way and deletes
 * them on return, whichever path is taken. Strings cross as UTF-16 through the conversion
 * functions here, which the native side can also use directly. Pending Java exceptions are cleared
 * before callStatic returns.
 */
#include "engine/java/JniBridge.h"

#include <jni.h>

#include "engine/java/JavaSignature.h"

namespace engine::java {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A JNIEnv belongs to one thread, so it is asked for at each call and not stored beside the
// JavaVM. A thread the virtual machine does not know yet is attached first; null means there is no
// usable environment.
JNIEnv* environment(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    } else if (state != JNI_OK) {
        return nullptr;
    }
    return env;
}

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so a failure has to be
    // cleared before the next ordinary call.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Frees the local references made during one call.
class LocalFrame {
  public:
    explicit LocalFrame(JNIEnv* environmentOfCall) : env(environmentOfCall) {}
    ~LocalFrame() {
        // DeleteLocalRef is among the few JNI functions allowed with an exception pending, so this
        // may run on any return path. The env must be that of the current thread.
        for (jobject reference : references) env->DeleteLocalRef(reference);
    }
    template <typename T>
    T keep(T reference) {
        // Null is passed through without being recorded, so callers can wrap a JNI call in keep
        // and still test its result.
        if (reference) references.push_back(reference);
        return reference;
    }

  private:
    JNIEnv* env;
    std::vector<jobject> references;
};

// The array and the class stay in the caller's frame, so the array lives until the Java call has
// finished. Null means the class or the array could not be made.
jobjectArray makeStringArray(JNIEnv* env, const std::vector<std::string>& texts, LocalFrame& frame) {
    jclass stringClass = frame.keep(env->FindClass("java/lang/String"));
    if (!stringClass) return nullptr;
    jobjectArray array = frame.keep(env->NewObjectArray(jsize(texts.size()), stringClass, nullptr));
    if (!array) return nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        jobject text = static_cast<jobject>(javaFromUtf8(env, texts[i]));
        env->SetObjectArrayElement(array, jsize(i), text);
        // The array now refers to the string itself. Deleting the local reference in each round
        // keeps a long list from filling the local reference table.
        env->DeleteLocalRef(text);
    }
    return array;
}

std::vector<std::string> readStringArray(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    if (!array) return texts;
    jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        jobject text = env->GetObjectArrayElement(array, i);
        // A null element becomes an empty string, so the other elements keep their indexes.
        texts.push_back(text ? utf8FromJava(env, text) : std::string());
        env->DeleteLocalRef(text);
    }
    return texts;
}

}  // namespace

// The lead byte gives the sequence length, then the continuation bytes are checked and joined. For
// example F0 9F 98 80 gives U+1F600, which goes out as the pair D83D DE00.
std::u16string utf16FromUtf8(const std::string& text) {
    std::u16string out;
    std::size_t i = 0;
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    while (i < text.size()) {
        unsigned char lead = byte(i);
        char32_t code = kReplacement;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
        }
        if (length > 1) {
            bool whole = i + length <= text.size();
            // The length test comes first and stops the loop from running, so a sequence cut off
            // by the end of the text is never read past it.
            for (std::size_t k = 1; whole && k < length; ++k) whole = (byte(i + k) >> 6) == 0x2;
            if (whole) {
                // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
                // three and 0x07 for four.
                code = lead & (0x7F >> length);
                for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
                // Smallest code that needs each length, indexed by length. C0 80 decodes to 0,
                // below 0x80, so this overlong form is replaced, as are surrogates and codes above
                // 0x10FFFF. The whole sequence then yields one replacement.
                constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
                if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                    code = kReplacement;
                }
            } else {
                // Only the lead byte is skipped, so a good character after a broken one is kept:
                // C3 41 gives U+FFFD and then A.
                length = 1;
            }
        }
        i += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(char16_t(0xD800 + (code >> 10)));
            out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
    }
    return out;
}

// Joins surrogate pairs before encoding, so a character outside the basic plane becomes one
// four-byte sequence. A surrogate without its partner becomes U+FFFD. For example 00E9 gives C3
// A9.
std::string utf8FromUtf16(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// Null gives an empty string. The length counts UTF-16 units, and GetStringRegion copies them into
// our buffer, so there is nothing to release afterwards. JNI's own UTF functions use a modified
// UTF-8 that splits such pairs into two three-byte sequences.
std::string utf8FromJava(void* envPointer, void* textPointer) {
    auto* env = static_cast<JNIEnv*>(envPointer);
    auto text = static_cast<jstring>(textPointer);
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    std::u16string units(std::size_t(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

// The caller owns the local reference and has to delete it. The length is passed along, so zero
// characters inside the text survive. When the string cannot be made the result is null with an
// exception pending.
void* javaFromUtf8(void* envPointer, const std::string& text) {
    auto* env = static_cast<JNIEnv*>(envPointer);
    std::u16string units = utf16FromUtf8(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

JniBridge::JniBridge(void* javaVm) : vm(javaVm) {}

std::optional<JavaValue> JniBridge::callStatic(const std::string& classPath, const std::string& method,
                                               const std::string& signature,
                                               const std::vector<JavaValue>& arguments) {
    auto parsed = parseJavaSignature(signature);
    // After this check the argument count and types agree with the signature, which the indexing
    // and the std::get calls below rely on.
    if (!parsed || !argumentsFit(signature, arguments)) return std::nullopt;
    JNIEnv* env = environment(static_cast<JavaVM*>(vm));
    if (!env) return std::nullopt;
    LocalFrame frame(env);
    jclass type = frame.keep(env->FindClass(classPath.c_str()));
    if (!type) {
        // A failed lookup leaves an exception pending, which would otherwise surface in later JNI
        // calls on this thread.
        clearException(env);
        return std::nullopt;
    }
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
    if (!id) {
        clearException(env);
        return std::nullopt;
    }
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const JavaValue& argument = arguments[i];
        switch (parsed->arguments[i]) {
            case JavaType::Boolean:
                values[i].z = std::get<bool>(argument) ? JNI_TRUE : JNI_FALSE;
                break;
            case JavaType::Int:
                values[i].i = std::get<int>(argument);
                break;
            case JavaType::Float:
                values[i].f = std::get<float>(argument);
                break;
            case JavaType::Double:
                values[i].d = std::get<double>(argument);
                break;
            case JavaType::String:
                values[i].l =
                    frame.keep(static_cast<jobject>(javaFromUtf8(env, std::get<std::string>(argument))));
                break;
            case JavaType::StringArray:
                values[i].l = makeStringArray(env, std::get<std::vector<std::string>>(argument), frame);
                break;
            case JavaType::Void:
                // The parser refuses V among the arguments, so this case only completes the
                // switch.
                return std::nullopt;
        }
    }
    // Making the strings and arrays may have raised an exception, and Java must not be entered
    // with one pending.
    if (clearException(env)) return std::nullopt;
    const jvalue* passed = values.empty() ? nullptr : values.data();
    // Starts as monostate, which is what a void method answers.
    JavaValue result;
    switch (parsed->result) {
        case JavaType::Void:
            env->CallStaticVoidMethodA(type, id, passed);
            break;
        case JavaType::Boolean:
            result = env->CallStaticBooleanMethodA(type, id, passed) == JNI_TRUE;
            break;
        case JavaType::Int:
            result = int(env->CallStaticIntMethodA(type, id, passed));
            break;
        case JavaType::Float:
            result = float(env->CallStaticFloatMethodA(type, id, passed));
            break;
        case JavaType::Double:
            result = double(env->CallStaticDoubleMethodA(type, id, passed));
            break;
        case JavaType::String: {
            jobject text = frame.keep(env->CallStaticObjectMethodA(type, id, passed));
            // With an exception pending the returned reference means nothing and string functions
            // may not be called, so the conversion is skipped and the check at the end answers. A
            // null string without an exception becomes empty text.
            if (!env->ExceptionCheck()) result = utf8FromJava(env, text);
            break;
        }
        case JavaType::StringArray: {
            auto array =
                static_cast<jobjectArray>(frame.keep(env->CallStaticObjectMethodA(type, id, passed)));
            if (!env->ExceptionCheck()) result = readStringArray(env, array);
            break;
        }
    }
    // An exception on the phone's side gives the empty result, as a missing method does.
    if (clearException(env)) return std::nullopt;
    return result;
}

}  // namespace engine::java
