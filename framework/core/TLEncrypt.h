#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The cipher of every encrypted byte the game reads or writes: XXTEA over 32-bit words packed
// little-endian, the plaintext length carried in an extra final word, the key fitted to 16 bytes.
// Text is UTF-8 and passes through as its bytes. Decryption is safe on arbitrary input: anything
// that is not a ciphertext of this format yields no result.
class TLEncrypt {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteSpan = std::span<const std::uint8_t>;
    using Words = std::vector<std::uint32_t>;
    using KeyWords = std::array<std::uint32_t, 4>;

    static constexpr const char* Encoding = "UTF-8";
    static constexpr std::uint32_t Delta = 2654435769u;
    static constexpr std::size_t KeySize = 16;

    static Bytes Encrypt(ByteSpan data, ByteSpan key);
    static Bytes Encrypt(ByteSpan data, std::string_view key) { return Encrypt(data, AsBytes(key)); }
    static Bytes Encrypt(std::string_view data, ByteSpan key) { return Encrypt(AsBytes(data), key); }
    static Bytes Encrypt(std::string_view data, std::string_view key) {
        return Encrypt(AsBytes(data), AsBytes(key));
    }

    // Standard Base64 with "=" padding.
    static std::string EncryptToBase64String(ByteSpan data, ByteSpan key);
    static std::string EncryptToBase64String(ByteSpan data, std::string_view key) {
        return EncryptToBase64String(data, AsBytes(key));
    }
    static std::string EncryptToBase64String(std::string_view data, ByteSpan key) {
        return EncryptToBase64String(AsBytes(data), key);
    }
    static std::string EncryptToBase64String(std::string_view data, std::string_view key) {
        return EncryptToBase64String(AsBytes(data), AsBytes(key));
    }

    // No result for a ciphertext that is not 4n bytes with n >= 2, or whose length word does not
    // fit its size (which is also what a wrong key almost always gives).
    static std::optional<Bytes> Decrypt(ByteSpan data, ByteSpan key);
    static std::optional<Bytes> Decrypt(ByteSpan data, std::string_view key) {
        return Decrypt(data, AsBytes(key));
    }

    // No result for text that is not Base64 as well. ASCII white space inside the text is skipped.
    static std::optional<Bytes> DecryptBase64String(std::string_view data, ByteSpan key);
    static std::optional<Bytes> DecryptBase64String(std::string_view data, std::string_view key) {
        return DecryptBase64String(data, AsBytes(key));
    }

    static std::optional<std::string> DecryptToString(ByteSpan data, ByteSpan key);
    static std::optional<std::string> DecryptToString(ByteSpan data, std::string_view key) {
        return DecryptToString(data, AsBytes(key));
    }
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data, ByteSpan key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key) {
        return DecryptBase64StringToString(data, AsBytes(key));
    }

    // The steps, exposed for tests and tools.
    static KeyWords FixKey(ByteSpan key);
    // Little-endian packing into ceil(size / 4) words (the last zero-filled), plus the length word.
    static Words ToUInt32Array(ByteSpan data, bool includeLength);
    // Little-endian unpacking; with includeLength the final word is the byte count, and a count
    // outside [4n - 7, 4n - 4] gives no result.
    static std::optional<Bytes> ToByteArray(const Words& data, bool includeLength);
    // In place; fewer than two words are left as they are.
    static void Encrypt(Words& v, const KeyWords& k);
    static void Decrypt(Words& v, const KeyWords& k);
    static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p,
                            std::uint32_t e, const KeyWords& k);

    static std::string ToBase64(ByteSpan data);
    static std::optional<Bytes> FromBase64(std::string_view text);

    static ByteSpan AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
    static std::string ToText(ByteSpan bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};
