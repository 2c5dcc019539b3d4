#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JNI method signature, "(Ljava/lang/String;F)V", split into its parameter and return types.
// Each type keeps its descriptor text: "F", "Ljava/lang/String;", "[Ljava/lang/String;".
struct JavaSignature {
    std::vector<std::string> parameters;
    std::string result;

    // No value for text that is not a method signature.
    static std::optional<JavaSignature> Parse(std::string_view signature);
};

} // namespace engine
