/*
 * Splits a JNI method signature in one pass from left to right. Parse and ReadType share one
 * index, which ReadType moves past each type it accepts; a missing, unknown or leftover character
 * makes the whole answer empty.
 */
#include "engine/platform/JavaSignature.h"

namespace engine {

namespace {

// One field descriptor starting at `i`; no value when it is malformed.
std::optional<std::string> ReadType(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && s[i] == '[')
        ++i;
    if (i >= s.size()) return std::nullopt;
    const char c = s[i];
    if (c == 'L') {
        const auto end = s.find(';', i);
        // Refuses a class type without its closing ';' and one without a name, "L;".
        if (end == std::string_view::npos || end == i + 1) return std::nullopt;
        i = end + 1;
    } else if (std::string_view("ZBCSIJFD").find(c) != std::string_view::npos) {
        ++i;
    } else {
        return std::nullopt;
    }
    return std::string(s.substr(start, i - start));
}

} // namespace

std::optional<JavaSignature> JavaSignature::Parse(std::string_view s) {
    if (s.empty() || s[0] != '(') return std::nullopt;
    JavaSignature signature;
    std::size_t i = 1;
    while (i < s.size() && s[i] != ')') {
        auto type = ReadType(s, i);
        if (!type) return std::nullopt;
        signature.parameters.push_back(std::move(*type));
    }
    if (i >= s.size()) return std::nullopt;
    ++i;
    // ReadType does not accept 'V', so void is valid only here, as the last character: in "(I)V" i
    // is 3 and the size 4.
    if (i + 1 == s.size() && s[i] == 'V') {
        signature.result.assign(1, 'V');
        return signature;
    }
    auto result = ReadType(s, i);
    if (!result || i != s.size()) return std::nullopt;
    signature.result = std::move(*result);
    return signature;
}

} // namespace engine
