#pragma once

#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaValue.h"

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One call into Java, shared by JavaObject and JavaClass: it runs inside a local frame of its
// own (no local reference outlives it), checks the arguments against the signature, and never
// leaves an exception pending.
class JavaCall {
public:
    using Result = std::variant<std::monostate, bool, std::int32_t, std::string, JavaObject>;

    // Which Java method is called: on `object`, or the static one of `cls`, or the constructor
    // of `cls` when `method` is "<init>".
    struct Target {
        jobject object = nullptr;
        jclass cls = nullptr;
        std::string_view className; // for the log; looked up when empty
    };

    // `resultKind`: 'V', 'Z', 'I', 'S' (java.lang.String), 'L' (any object or array).
    static std::optional<Result> Run(const Target& target, const char* method, const char* signature,
                                     std::initializer_list<JavaValue> args, char resultKind);
};

} // namespace engine
