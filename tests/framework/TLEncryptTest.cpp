/*
 * Checks a cipher over 32-bit words together with the layers around it: fitting the key, packing
 * bytes into words and base64 text. Plain bytes are packed low byte first with their length as a
 * last word, encrypted under a four-word key, and unpacked to bytes or base64. Decryption runs the
 * same path backwards and gives an empty optional when the input cannot be valid, which the tests
 * keep apart from a valid empty result. Known answers pin the format from outside, while round
 * trips cover many sizes and keys. The tests share no state, and the random ones use fixed seeds,
 * so a failure repeats.
 */
#include "framework/core/TLEncrypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = TLEncrypt::Bytes;

// At 19 bytes this is longer than the 16 a key can hold, so only "com.lockroom.esc" takes effect.
constexpr const char* kPackageKey = "com.lockroom.escape";

// Writes two lower-case digits a byte, high half first, so 0x0a becomes "0a" and keeps its leading
// zero.
std::string Hex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Reads the digits in pairs. The bound is written as i + 1 < size so that an empty string does not
// wrap an unsigned subtraction; an odd last digit is dropped, and a pair such as "zz" makes
// std::stoi throw.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Takes one draw a byte and keeps its low eight bits. The generator is passed by reference, so
// successive calls go on through the sequence instead of repeating the same bytes.
Bytes RandomBytes(std::mt19937& rng, std::size_t size) {
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(rng());
    return bytes;
}

// The known answers were computed outside this code base: a Python transcription of the published
// reference routine (the single loop over p with y = v[(p + 1) % n]), with the bytes packed by
// struct.pack("<%dI"), the length word appended and the key zero-padded or cut to 16 bytes. The
// zero-key block is the published reference vector of the cipher itself.
TEST(TLEncrypt, WordCipherMatchesThePublishedReferenceVector) {
    TLEncrypt::Words v{0, 0};
    TLEncrypt::Encrypt(v, TLEncrypt::KeyWords{0, 0, 0, 0});
    EXPECT_EQ(v, (TLEncrypt::Words{0x053704abu, 0x575d8c80u}));
    // Both calls work in place, so the words just encrypted are the input here and must return to
    // their starting values.
    TLEncrypt::Decrypt(v, TLEncrypt::KeyWords{0, 0, 0, 0});
    EXPECT_EQ(v, (TLEncrypt::Words{0, 0}));
}

TEST(TLEncrypt, KnownAnswers) {
    struct Case {
        std::string plain;
        std::string key;
        std::string cipherHex;
        std::string base64;
    };
    // The lengths sit around a word boundary: 3 and 4 bytes both give 8 bytes of ciphertext, 5
    // bytes spill into another word and give 12, and the 16-byte JSON text gives 20.
    const Case cases[] = {
        {"abc", kPackageKey, "b5b6a343f6daaab2", "tbajQ/baqrI="},
        {"abcd", kPackageKey, "c604709265e4158f", "xgRwkmXkFY8="},
        {"abcde", kPackageKey, "aa4026a612a9c8a6f4d7c798", "qkAmphKpyKb018eY"},
        {R"({"IsFirst":true})", kPackageKey, "ab362fcaa0ac126c25d75baae967cec6a42ac610",
         "qzYvyqCsEmwl11uq6WfOxqQqxhA="},
        {"abc", "", "3a0700f52ff17679", "OgcA9S/xdnk="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain + " / " + c.key);
        // Each direction is held against the stored answer on its own. A round trip alone would
        // also pass if Encrypt and Decrypt shared the same mistake.
        EXPECT_EQ(Hex(TLEncrypt::Encrypt(c.plain, c.key)), c.cipherHex);
        EXPECT_EQ(TLEncrypt::EncryptToBase64String(c.plain, c.key), c.base64);
        EXPECT_EQ(TLEncrypt::DecryptToString(FromHex(c.cipherHex), c.key), c.plain);
        EXPECT_EQ(TLEncrypt::DecryptBase64StringToString(c.base64, c.key), c.plain);
    }
}

TEST(TLEncrypt, CiphertextIsOneWordPerFourBytesPlusTheLengthWord) {
    // The size is the plain length rounded up to a multiple of 4, plus 4. So 5 bytes become 8 + 4
    // = 12, while 4 bytes fill their word exactly and become 4 + 4 = 8.
    const std::pair<std::size_t, std::size_t> sizes[] = {{1, 8},  {3, 8},  {4, 8},      {5, 12},
                                                         {8, 12}, {9, 16}, {1000, 1004}};
    for (auto [plain, cipher] : sizes)
        EXPECT_EQ(TLEncrypt::Encrypt(std::string(plain, 'x'), kPackageKey).size(), cipher)
            << plain << " bytes";
}

TEST(TLEncrypt, PackingIsLittleEndianWithTheLengthLast) {
    const Bytes data{0x01, 0x02, 0x03, 0x04, 0x05};
    // The fifth byte sits alone in the low end of the second word, the rest of which is zero. The
    // flag decides whether the byte count 5 follows.
    EXPECT_EQ(TLEncrypt::ToUInt32Array(data, true), (TLEncrypt::Words{0x04030201u, 0x00000005u, 5u}));
    EXPECT_EQ(TLEncrypt::ToUInt32Array(data, false), (TLEncrypt::Words{0x04030201u, 0x00000005u}));
    // The count lets the three padding bytes be dropped again. Without it, as in the next check,
    // every byte of every word is returned.
    EXPECT_EQ(TLEncrypt::ToByteArray({0x04030201u, 0x00000005u, 5u}, true), data);
    EXPECT_EQ(TLEncrypt::ToByteArray({0x04030201u}, false), (Bytes{1, 2, 3, 4}));
}

TEST(TLEncrypt, LengthWordMustFitTheWordCount) {
    // Three words carry 5 to 8 bytes.
    for (std::uint32_t length : {5u, 6u, 7u, 8u})
        EXPECT_EQ(TLEncrypt::ToByteArray({0, 0, length}, true)->size(), length);
    // With two data words, 4 would have needed only one and 9 would need three. The values near
    // the top of the range catch arithmetic that wraps: 0xfffffffd + 3 is 0 in 32 bits.
    for (std::uint32_t length : {0u, 4u, 9u, 0x7fffffffu, 0xfffffffdu, 0xffffffffu})
        EXPECT_FALSE(TLEncrypt::ToByteArray({0, 0, length}, true)) << length;
    // There is no last word here to take a length from.
    EXPECT_FALSE(TLEncrypt::ToByteArray({}, true));
}

TEST(TLEncrypt, KeysAreFittedToSixteenBytes) {
    const std::string fifteen = "fifteen-bytes!!";
    ASSERT_EQ(fifteen.size(), 15u);
    const std::string twenty = "twenty-bytes-of-key!";
    ASSERT_EQ(twenty.size(), 20u);
    const std::string plain = "the same plaintext";
    // A short key is filled up with zero bytes, so writing the sixteenth byte out as zero changes
    // nothing. It is built with std::string(1, '\0') because a "\0" literal would append no
    // character.
    EXPECT_EQ(TLEncrypt::Encrypt(plain, fifteen), TLEncrypt::Encrypt(plain, fifteen + std::string(1, '\0')));
    EXPECT_EQ(TLEncrypt::Encrypt(plain, twenty), TLEncrypt::Encrypt(plain, twenty.substr(0, 16)));
    EXPECT_NE(TLEncrypt::Encrypt(plain, fifteen), TLEncrypt::Encrypt(plain, fifteen + "x"));
    // The letters are 0x41 to 0x44 with the first in the lowest byte, and the words the key does
    // not reach are zero.
    EXPECT_EQ(TLEncrypt::FixKey(TLEncrypt::AsBytes("ABCD")), (TLEncrypt::KeyWords{0x44434241u, 0, 0, 0}));
}

TEST(TLEncrypt, EmptyDataStaysEmpty) {
    EXPECT_TRUE(TLEncrypt::Encrypt(std::string_view{}, kPackageKey).empty());
    EXPECT_EQ(TLEncrypt::EncryptToBase64String(std::string_view{}, kPackageKey), "");
    // This is a present but empty result, not the missing one that malformed data gives.
    EXPECT_EQ(TLEncrypt::Decrypt(Bytes{}, kPackageKey), Bytes{});
    EXPECT_EQ(TLEncrypt::DecryptBase64StringToString("", kPackageKey), "");
}

TEST(TLEncrypt, RoundTripsAnyBytesUnderAnyKey) {
    std::mt19937 rng(7);
    // Sizes 1 to 70 meet every remainder of 4 many times, and keys of 0 to 23 bytes fall on both
    // sides of the 16-byte limit.
    for (std::size_t size = 1; size <= 70; ++size) {
        const Bytes plain = RandomBytes(rng, size);
        const Bytes key = RandomBytes(rng, rng() % 24);
        EXPECT_EQ(TLEncrypt::Decrypt(TLEncrypt::Encrypt(plain, key), key), plain) << size;
        EXPECT_EQ(TLEncrypt::DecryptBase64String(TLEncrypt::EncryptToBase64String(plain, key), key), plain)
            << size;
    }
    const std::string text = "Lockroom: 密室逃脱 — ключ";
    EXPECT_EQ(TLEncrypt::DecryptBase64StringToString(TLEncrypt::EncryptToBase64String(text, kPackageKey),
                                                     kPackageKey),
              text);
}

TEST(TLEncrypt, MalformedCiphertextGivesNoResult) {
    // These 22 bytes take six data words and the length word, 28 bytes in all, so the cuts below
    // leave 27, 24 and 8 bytes.
    const Bytes good = TLEncrypt::Encrypt(std::string("a record worth keeping"), kPackageKey);
    const auto cut = [&](std::size_t size) {
        return Bytes(good.begin(), good.begin() + static_cast<long>(size));
    };
    Bytes flipped = good;
    // The changed byte is in the middle, away from the end where the length word was packed.
    // Decryption has to carry the damage into that word, where six data words allow only 21 to 24.
    flipped[good.size() / 2] ^= 0x01;
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"one byte", {0x00}},
        {"one zero word", {0, 0, 0, 0}},
        {"truncated by a byte", cut(good.size() - 1)},
        {"truncated by a word", cut(good.size() - 4)},
        {"truncated to two words", cut(8)},
        {"a byte too many",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }()},
        {"a flipped bit", flipped},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(TLEncrypt::Decrypt(c.data, kPackageKey)) << c.what;
    // The untouched ciphertext still decrypts, so the refusals above come from the damage done to
    // it.
    EXPECT_TRUE(TLEncrypt::Decrypt(good, kPackageKey));
}

TEST(TLEncrypt, AnotherKeyAlmostNeverPassesTheLengthCheck) {
    std::mt19937 rng(11);
    int accepted = 0;
    for (int i = 0; i < 200; ++i) {
        const Bytes plain = RandomBytes(rng, 1 + rng() % 40);
        // The two keys part at their fourteenth byte, before the cut at 16. A wrongly decrypted
        // length word fits with 4 values out of 2^32, so a false acceptance in 200 tries is very
        // unlikely, and the fixed seed keeps the outcome the same on each run.
        if (TLEncrypt::Decrypt(TLEncrypt::Encrypt(plain, kPackageKey), "com.lockroom.other")) ++accepted;
    }
    EXPECT_EQ(accepted, 0);
}

TEST(TLEncrypt, RandomBytesDecryptSafely) {
    std::mt19937 rng(3);
    for (int i = 0; i < 2000; ++i) {
        const Bytes data = RandomBytes(rng, rng() % 64);
        const auto plain = TLEncrypt::Decrypt(data, kPackageKey);
        // Most random input is refused, but about one draw in 64 has size 0 and gives an empty
        // result. Whatever is accepted has to survive another round trip; the plain bytes are
        // compared, not the ciphertext.
        if (plain) {
            EXPECT_EQ(TLEncrypt::Decrypt(TLEncrypt::Encrypt(*plain, kPackageKey), kPackageKey), plain);
        }
    }
}

TEST(TLEncrypt, Base64IsStandardWithPadding) {
    // One, two and no padding characters are covered, and the last case needs '/', which a URL
    // variant of the alphabet would write differently.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(TLEncrypt::ToBase64(TLEncrypt::AsBytes(plain)), encoded);
        const auto decoded = TLEncrypt::FromBase64(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(TLEncrypt::ToText(*decoded), plain);
    }
    // Spaces and line breaks are skipped wherever they stand. The right-hand text was decoded in
    // the loop above, so this cannot pass by comparing two missing results.
    EXPECT_EQ(TLEncrypt::FromBase64(" Zm9v\r\nYg==\n"), TLEncrypt::FromBase64("Zm9vYg=="));
}

TEST(TLEncrypt, BadBase64GivesNoResult) {
    // The texts fail in four ways: a length that is no multiple of 4, a character after padding,
    // more than two padding characters, and a character outside the alphabet.
    for (const char* text : {"Zm9", "Zm9vY", "Zm=v", "Z===", "====", "Zm9v*g==", "Zm9vYg=a"})
        EXPECT_FALSE(TLEncrypt::FromBase64(text)) << text;
    // This is the known answer for "abc" without its final '='; padding is required, not filled
    // in.
    EXPECT_FALSE(TLEncrypt::DecryptBase64String("tbajQ/baqrI", kPackageKey));
    EXPECT_FALSE(TLEncrypt::DecryptBase64StringToString("not base64!", kPackageKey));
}

} // namespace
