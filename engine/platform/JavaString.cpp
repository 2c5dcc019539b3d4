/*
 * Converts between UTF-8 and Java's UTF-16 by way of code points. Towards Java, NextCodePoint
 * decodes one character at a time and Utf8ToUtf16 splits those beyond U+FFFF into surrogate pairs;
 * on the way back Utf16ToUtf8 joins the pairs and AppendUtf8 encodes the result. Malformed input
 * does not stop a conversion, it only leaves replacement characters in the output.
 */
#include "engine/platform/JavaString.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `i` (advancing `i`), or U+FFFD for one byte that starts no valid
// sequence: overlong forms, surrogates and values beyond U+10FFFF are refused as well.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes; anything below is an overlong form. C0
    // 80 decodes to 0, which is under 0x80, and is refused.
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    // On failure i stays just past the lead byte, so decoding resumes at the very next byte: a
    // cut-off E2 82 gives two replacement characters.
    if (i + static_cast<std::size_t>(extra) > s.size()) return kReplacement;
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    i += static_cast<std::size_t>(extra);
    return cp;
}

// The lead byte tells the length and each later byte holds six bits: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::u16string JavaString::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // The 20 bits left are split in two halves of ten: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string JavaString::Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
            AppendUtf8(out, cp);
            // Skips the low half, which would otherwise be read again as a lone surrogate.
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

jstring JavaString::ToJava(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed along, so a NUL inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::optional<std::string> JavaString::ToUtf8(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards. An empty Java string
    // gives empty text, unlike null.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return Utf16ToUtf8(utf16);
}

} // namespace engine
