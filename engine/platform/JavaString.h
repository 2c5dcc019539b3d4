#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text across the bridge. The game's text is UTF-8 and Java's is UTF-16; JNI's own "UTF" calls
// speak a modified UTF-8 that differs for NUL and for characters beyond the first plane, so the
// conversion is done here. Bytes that are not UTF-8 and lone surrogates become U+FFFD.
class JavaString {
public:
    // A new local reference, or null when the VM is out of memory (an exception is then pending).
    static jstring ToJava(JNIEnv* env, std::string_view utf8);
    // No value for a null reference.
    static std::optional<std::string> ToUtf8(JNIEnv* env, jstring text);

    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);
};

} // namespace engine
