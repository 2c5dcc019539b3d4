/*
 * Creates the single JVM of the process and keeps what it prints for the tests. Start builds it on
 * first use and attaches the engine's bridge, while the JVM's print hook appends to a locked
 * buffer that TakeOutput empties.
 */
#include "jni/TestJvm.h"

#include "engine/platform/JavaVm.h"

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#ifndef LOCKROOM_JAVA_CLASSES
#error "LOCKROOM_JAVA_CLASSES must name the folder of the compiled Java classes"
#endif

namespace {

std::mutex outputLock;
std::string output;

// The JVM prints everything (its warnings included) through this hook.
jint JNICALL CaptureOutput(FILE* stream, const char* format, va_list args) {
    char buffer[2048];
    // Formatting uses up a va_list, and args is needed again for the real stream, so the buffer is
    // filled from a copy.
    va_list copy;
    va_copy(copy, args);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (written > 0) {
        std::lock_guard guard(outputLock);
        // vsnprintf returns the full length even when it had to cut: a message of 3000 characters
        // gives 3000, but only 2047 are in the buffer.
        output.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1));
    }
    return std::vfprintf(stream, format, args);
}

JavaVM* CreateVm() {
    std::string classPath = std::string("-Djava.class.path=") + LOCKROOM_JAVA_CLASSES;
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        // SIGTERM and SIGINT stay with the process, as SDL expects.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // A quick start matters more than peak speed for a test run.
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CaptureOutput)},
    };
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = static_cast<jint>(std::size(options));
    init.options = options;
    // An option the JVM does not know makes the start fail instead of being skipped.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) return nullptr;
    return vm;
}

} // namespace

bool TestJvm::Start() {
    // The static is initialised once, even with several threads, and a failure is kept too: later
    // calls report it again without another attempt.
    static JavaVM* const vm = CreateVm();
    if (!vm) {
        std::cerr << "cannot start a JVM with the classes in " << LOCKROOM_JAVA_CLASSES << '\n';
        return false;
    }
    if (!engine::JavaVm::Available()) return engine::JavaVm::Attach(vm);
    return true;
}

std::string TestJvm::TakeOutput() {
    std::lock_guard guard(outputLock);
    std::string taken;
    taken.swap(output);
    return taken;
}
