/*
 * Turns bytes into XXTEA ciphertext and back, optionally wrapped in Base64. Encrypting packs the
 * data into words with its byte count last, mixes them in place under the fitted key and unpacks
 * them again. Decrypting runs those steps backwards and lets the recovered count decide whether
 * there is a result. Failures travel up as nullopt, which callers must tell apart from the empty
 * result that empty input gives. No state is kept between calls.
 */
#include "framework/core/TLEncrypt.h"

#include <algorithm>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Sextet value of a Base64 character; -1 for anything outside the alphabet.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Fewer words get more rounds: 2 words give 6 + 26 = 32, while 53 or more give 6. n must not be
// zero; both word ciphers return before calling this for n < 2.
std::uint32_t CycleCount(std::size_t n) {
    return static_cast<std::uint32_t>(6 + 52 / n);
}

} // namespace

TLEncrypt::Bytes TLEncrypt::Encrypt(ByteSpan data, ByteSpan key) {
    if (data.empty()) return {};
    Words words = ToUInt32Array(data, true);
    Encrypt(words, FixKey(key));
    // Without the length flag ToByteArray has no failing path, so the dereference always finds a
    // value.
    return *ToByteArray(words, false);
}

std::string TLEncrypt::EncryptToBase64String(ByteSpan data, ByteSpan key) {
    return ToBase64(Encrypt(data, key));
}

std::optional<TLEncrypt::Bytes> TLEncrypt::Decrypt(ByteSpan data, ByteSpan key) {
    // Mirrors Encrypt, which gives no bytes for no data; the size check below would otherwise
    // refuse it.
    if (data.empty()) return Bytes{};
    // Encryption only ever yields whole words, at least two of them: anything else is truncated
    // or foreign, and would otherwise pass the length check by chance.
    if (data.size() % 4 != 0 || data.size() < 8) return std::nullopt;
    Words words = ToUInt32Array(data, false);
    Decrypt(words, FixKey(key));
    return ToByteArray(words, true);
}

std::optional<TLEncrypt::Bytes> TLEncrypt::DecryptBase64String(std::string_view data, ByteSpan key) {
    const auto bytes = FromBase64(data);
    if (!bytes) return std::nullopt;
    return Decrypt(*bytes, key);
}

std::optional<std::string> TLEncrypt::DecryptToString(ByteSpan data, ByteSpan key) {
    const auto bytes = Decrypt(data, key);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

std::optional<std::string> TLEncrypt::DecryptBase64StringToString(std::string_view data, ByteSpan key) {
    const auto bytes = DecryptBase64String(data, key);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

TLEncrypt::KeyWords TLEncrypt::FixKey(ByteSpan key) {
    // A short key is filled up with zero bytes and a long one cut at 16, so the four words read
    // below always exist.
    std::array<std::uint8_t, KeySize> fitted{};
    for (std::size_t i = 0; i < KeySize && i < key.size(); ++i)
        fitted[i] = key[i];
    const Words words = ToUInt32Array(fitted, false);
    return {words[0], words[1], words[2], words[3]};
}

TLEncrypt::Words TLEncrypt::ToUInt32Array(ByteSpan data, bool includeLength) {
    // Rounds up: 5 bytes take (5 + 3) / 4 = 2 words. With the length included, 01 02 03 04 05
    // becomes 0x04030201, 0x00000005, 5.
    const std::size_t dataWords = (data.size() + 3) / 4;
    Words result(includeLength ? dataWords + 1 : dataWords, 0u);
    for (std::size_t i = 0; i < data.size(); ++i)
        result[i / 4] |= static_cast<std::uint32_t>(data[i]) << (8 * (i % 4));
    if (includeLength) result.back() = static_cast<std::uint32_t>(data.size());
    return result;
}

std::optional<TLEncrypt::Bytes> TLEncrypt::ToByteArray(const Words& data, bool includeLength) {
    std::size_t size = data.size() * 4;
    if (includeLength) {
        if (data.empty()) return std::nullopt;
        // Signed arithmetic: for a single word the lower bound is negative and the length word,
        // read unsigned, can never fall below it.
        const std::int64_t dataBytes = static_cast<std::int64_t>(size) - 4;
        const std::int64_t length = data.back();
        // Packing adds at most three filler bytes, so three words, with 8 data bytes, accept only
        // a length from 5 to 8.
        if (length < dataBytes - 3 || length > dataBytes) return std::nullopt;
        size = static_cast<std::size_t>(length);
    }
    Bytes result(size);
    for (std::size_t i = 0; i < size; ++i)
        result[i] = static_cast<std::uint8_t>(data[i / 4] >> (8 * (i % 4)));
    return result;
}

// Mixing term for one word: y is the word after it and z the word before it, wrapping at both
// ends. The low two bits of p, xored with e, pick the key word, so the index stays within 0 to 3.
std::uint32_t TLEncrypt::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p,
                            std::uint32_t e, const KeyWords& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void TLEncrypt::Encrypt(Words& v, const KeyWords& k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    std::uint32_t z = v[n - 1];
    std::uint32_t sum = 0;
    for (std::uint32_t cycle = CycleCount(n); cycle > 0; --cycle) {
        sum += Delta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n - 1; ++p)
            z = v[p] += MX(sum, v[p + 1], z, p, e, k);
        // The last word's successor wraps to v[0], which this round has already changed; Decrypt
        // relies on that by undoing this word first.
        z = v[n - 1] += MX(sum, v[0], z, n - 1, e, k);
    }
}

void TLEncrypt::Decrypt(Words& v, const KeyWords& k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    std::uint32_t y = v[0];
    // The product wraps modulo 2^32 just as the repeated additions in Encrypt do, so decryption
    // starts from the sum encryption ended with.
    std::uint32_t sum = CycleCount(n) * Delta;
    for (std::uint32_t cycle = CycleCount(n); cycle > 0; --cycle) {
        const std::uint32_t e = (sum >> 2) & 3;
        // Goes from the last word to the first, so each subtraction sees the same neighbours as
        // the addition it undoes.
        for (std::size_t p = n - 1; p > 0; --p)
            y = v[p] -= MX(sum, y, v[p - 1], p, e, k);
        y = v[0] -= MX(sum, y, v[n - 1], 0, e, k);
        sum -= Delta;
    }
}

std::string TLEncrypt::ToBase64(ByteSpan data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // A short last chunk leaves its missing bytes as zero bits and puts "=" for the characters
        // they would fill: the single byte 0x4D gives "TQ==".
        const std::size_t chunk = std::min<std::size_t>(3, data.size() - i);
        std::uint32_t bits = static_cast<std::uint32_t>(data[i]) << 16;
        if (chunk > 1) bits |= static_cast<std::uint32_t>(data[i + 1]) << 8;
        if (chunk > 2) bits |= data[i + 2];
        text += kBase64Alphabet[(bits >> 18) & 63];
        text += kBase64Alphabet[(bits >> 12) & 63];
        text += chunk > 1 ? kBase64Alphabet[(bits >> 6) & 63] : '=';
        text += chunk > 2 ? kBase64Alphabet[bits & 63] : '=';
    }
    return text;
}

std::optional<TLEncrypt::Bytes> TLEncrypt::FromBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsAsciiSpace(c)) compact += c;
    // Padding counts towards the length, so text with its trailing "=" left off gives no result.
    if (compact.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Stops at two; a third "=" stays among the significant characters and fails the alphabet
    // lookup.
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    Bytes bytes;
    bytes.reserve(compact.size() / 4 * 3);
    const std::size_t significant = compact.size() - padding;
    std::uint32_t bits = 0;
    int pending = 0;
    for (std::size_t i = 0; i < significant; ++i) {
        const int value = Base64Value(compact[i]);
        if (value < 0) return std::nullopt; // also a "=" anywhere but the end
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        pending += 6;
        // The count of waiting bits runs 6, 12 to 4, 10 to 2, 8 to 0, so four characters yield
        // three bytes. Bits still waiting at the end are dropped.
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
            bits &= (1u << pending) - 1;
        }
    }
    return bytes;
}
