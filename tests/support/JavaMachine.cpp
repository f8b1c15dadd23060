/*
 * Starts a JVM through JNI once and hands the same pointer to later callers, so a class path
 * passed after the first success has no effect.
 */
#include "support/JavaMachine.h"

#include <jni.h>

#include <string>

namespace testing_support {
namespace {

JavaVM* machine = nullptr;

}  // namespace

void* javaMachine(const char* classPath) {
    if (machine) return machine;
    // Must outlive JNI_CreateJavaVM, because the option struct holds only a pointer to these
    // characters.
    std::string option = std::string("-Djava.class.path=") + classPath;
    JavaVMOption options[2];
    options[0].optionString = option.data();
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = 2;
    arguments.options = options;
    arguments.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) machine = nullptr;
    return machine;
}

void* javaEnvironment() {
    JNIEnv* env = nullptr;
    // GetEnv leaves env null on a thread not attached to the JVM.
    if (machine) machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    return env;
}

}  // namespace testing_support
