#pragma once
// One real JVM per test program, started with -Xcheck:jni and the test
// classes on its class path.
namespace testing_support {

// The process's JavaVM* (as void*), started on first use; nullptr when no JVM could start.
void* javaMachine(const char* classPath);
// The JNIEnv* of the calling thread.
void* javaEnvironment();

}  // namespace testing_support
