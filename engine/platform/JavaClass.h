#pragma once

#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaValue.h"

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A Java class by name, for its static methods and constructors. Look classes up on the main
// thread and keep the handle: a phone's other threads do not see the game's classes.
class JavaClass {
public:
    // "com.example.Thing" (dots or slashes); no value (one log line) when the VM lacks it.
    static std::optional<JavaClass> Find(std::string_view name);

    const std::string& Name() const { return name_; }
    jclass Get() const { return static_cast<jclass>(class_.Get()); }
    // The java.lang.Class object itself (an argument for reflection calls).
    const JavaObject& ClassObject() const { return class_; }

    // A new instance through the constructor of `signature` ("(I)V").
    std::optional<JavaObject> New(const char* signature, std::initializer_list<JavaValue> args = {}) const;

    // Static calls, as JavaObject's instance calls.
    bool CallStaticVoid(const char* method, const char* signature,
                        std::initializer_list<JavaValue> args = {}) const;
    std::optional<bool> CallStaticBool(const char* method, const char* signature,
                                       std::initializer_list<JavaValue> args = {}) const;
    std::optional<std::int32_t> CallStaticInt(const char* method, const char* signature,
                                              std::initializer_list<JavaValue> args = {}) const;
    std::optional<std::string> CallStaticString(const char* method, const char* signature,
                                                std::initializer_list<JavaValue> args = {}) const;
    std::optional<JavaObject> CallStaticObject(const char* method, const char* signature,
                                               std::initializer_list<JavaValue> args = {}) const;

private:
    std::string name_;
    JavaObject class_;
};

} // namespace engine
