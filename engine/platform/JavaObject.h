#pragma once

#include "engine/platform/JavaValue.h"

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A Java object held across calls and threads (a global reference); empty for Java's null.
// Copies share the reference, which is released with the last copy.
//
// Calls name the method and its JNI signature, "(Ljava/lang/String;I)V", and pass the arguments
// in that order. A call that cannot be made (no VM, no such method, arguments that do not fit
// the signature) or that throws is logged in one line and answers no value.
class JavaObject {
public:
    JavaObject() = default;
    // Keeps `local` (a local reference, deleted here) as a global one.
    static JavaObject FromLocal(JNIEnv* env, jobject local);

    jobject Get() const { return ref_.get(); }
    bool IsNull() const { return !ref_; }
    // The object's class name, "com.example.Thing"; empty for null.
    std::string ClassName() const;

    bool CallVoid(const char* method, const char* signature,
                  std::initializer_list<JavaValue> args = {}) const;
    std::optional<bool> CallBool(const char* method, const char* signature,
                                 std::initializer_list<JavaValue> args = {}) const;
    std::optional<std::int32_t> CallInt(const char* method, const char* signature,
                                        std::initializer_list<JavaValue> args = {}) const;
    // A null string answers as empty.
    std::optional<std::string> CallString(const char* method, const char* signature,
                                          std::initializer_list<JavaValue> args = {}) const;
    std::optional<JavaObject> CallObject(const char* method, const char* signature,
                                         std::initializer_list<JavaValue> args = {}) const;

private:
    std::shared_ptr<std::remove_pointer_t<jobject>> ref_;
};

} // namespace engine
