#include "framework/core/TLEncrypt.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The cipher of the save file (raw bytes) and of the SDK configuration resources (Base64 text).
// The first byte picks how much of the rest is the key; the remainder is taken both as ciphertext
// and as Base64 text. Whatever decrypts must encrypt back to something that decrypts to it again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t keySize = std::min<std::size_t>(data[0] % 24, size - 1);
    const TLEncrypt::ByteSpan key(data + 1, keySize);
    const TLEncrypt::ByteSpan cipher(data + 1 + keySize, size - 1 - keySize);

    if (const auto plain = TLEncrypt::Decrypt(cipher, key)) {
        if (TLEncrypt::Decrypt(TLEncrypt::Encrypt(*plain, key), key) != plain) std::abort();
    }
    const std::string_view text(reinterpret_cast<const char*>(cipher.data()), cipher.size());
    if (const auto bytes = TLEncrypt::FromBase64(text)) {
        if (TLEncrypt::FromBase64(TLEncrypt::ToBase64(*bytes)) != bytes) std::abort();
    }
    (void)TLEncrypt::DecryptToString(cipher, key);
    (void)TLEncrypt::DecryptBase64StringToString(text, key);
    return 0;
}
