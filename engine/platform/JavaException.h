#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Java exceptions never stay pending on the game's side of the bridge: every call checks, and
// what was thrown becomes one log line.
class JavaException {
public:
    // True when an exception was pending after `call`: it is cleared and logged as one warning.
    static bool Handle(JNIEnv* env, std::string_view call);
    // Clears the pending exception and describes it ("java.lang.IllegalStateException: why");
    // no value when none was pending.
    static std::optional<std::string> Take(JNIEnv* env);
};

} // namespace engine
