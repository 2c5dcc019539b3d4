/*
 * Works out format, channels, sample rate and length from a sound file's raw bytes, without
 * decoding audio. Read picks the parser by the leading signature; ReadWavHead runs the same WAV
 * parser on just the start of a file. WAV length comes from the data chunk's size and the byte
 * rate, Ogg length from walking the pages to the last usable sample position. Sizes in the file
 * are checked or clamped against the bytes at hand before they are used as offsets.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>

namespace engine {

namespace {

// Reads little-endian on any host. The caller must have checked that four bytes exist at `at`.
// Going through unsigned char keeps bytes of 0x80 and up from being sign-extended into the higher
// bits.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint64_t U64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(U32(b, at)) | static_cast<std::uint64_t>(U32(b, at + 4)) << 32;
}

constexpr std::size_t kOggPageHeader = 27;

// The size of the Ogg page starting at `at`, or 0 when no well-formed page header is there.
std::size_t OggPageSize(std::string_view b, std::size_t at) {
    if (at + kOggPageHeader > b.size() || b.substr(at, 4) != "OggS" || b[at + 4] != 0) return 0;
    const std::size_t segments = static_cast<unsigned char>(b[at + 26]);
    // The segment table has to be complete before its entries are summed. One segment of 30 bytes
    // gives a page of 27 + 1 + 30 = 58 bytes.
    if (at + kOggPageHeader + segments > b.size()) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i)
        body += static_cast<unsigned char>(b[at + kOggPageHeader + i]);
    const std::size_t size = kOggPageHeader + segments + body;
    // A page cut off by the end of the data counts as no page.
    return at + size <= b.size() ? size : 0;
}

} // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(std::string_view bytes, std::string& error) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return ReadWav(bytes, bytes.size(), error);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return ReadOgg(bytes, error);
    error = "not a WAV or OGG file";
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::ReadWavHead(std::string_view head, std::uint64_t fileSize) {
    // A file size below the head's own length is refused, since ReadWav subtracts offsets within
    // the head from it.
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE" ||
        fileSize < head.size())
        return std::nullopt;
    std::string error;
    return ReadWav(head, fileSize, error);
}

std::optional<AudioFileInfo> AudioFileInfo::ReadWav(std::string_view bytes, std::uint64_t fileSize,
                                                    std::string& error) {
    AudioFileInfo info;
    info.format = AudioFormat::Wav;
    std::uint32_t byteRate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the chunk are used; a shorter chunk ends the search with
            // the error below.
            if (size < 16 || body + 16 > bytes.size()) break;
            info.channels = U16(bytes, body + 2);
            // Dropping the top bit keeps the signed rate from going negative.
            info.sampleRate = static_cast<std::int32_t>(U32(bytes, body + 4) & 0x7fffffff);
            byteRate = U32(bytes, body + 8);
            haveFormat = true;
        } else if (id == "data") {
            // The length is a division by byteRate, so the format chunk must come first and give a
            // rate other than zero.
            if (!haveFormat || byteRate == 0 || info.channels == 0 || info.sampleRate == 0) {
                error = "WAV data before a usable format chunk";
                return std::nullopt;
            }
            // A truncated file plays what it has.
            const std::uint64_t available = std::min<std::uint64_t>(size, fileSize - body);
            // 88200 bytes of data at 44100 bytes a second last 2 seconds. The data itself need not
            // be in `bytes`, only its chunk header.
            info.lengthSeconds = static_cast<double>(available) / byteRate;
            return info;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6. The clamp keeps a
        // huge size from overflowing the offset; it just lands past the end and stops the loop.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
    }
    error = "WAV file without a format and a data chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::ReadOgg(std::string_view bytes, std::string& error) {
    AudioFileInfo info;
    info.format = AudioFormat::Ogg;
    const std::size_t first = OggPageSize(bytes, 0);
    if (first == 0) {
        error = "damaged Ogg page header";
        return std::nullopt;
    }
    // The identification packet opens the first page: type 1, "vorbis", version, channels, rate.
    const std::size_t packet = kOggPageHeader + static_cast<unsigned char>(bytes[26]);
    // The 16 bytes cover every field read below, up to the last byte of the rate.
    if (packet + 16 > first || bytes[packet] != 1 || bytes.substr(packet + 1, 6) != "vorbis") {
        error = "Ogg stream that is not Vorbis";
        return std::nullopt;
    }
    info.channels = static_cast<unsigned char>(bytes[packet + 11]);
    info.sampleRate = static_cast<std::int32_t>(U32(bytes, packet + 12) & 0x7fffffff);
    if (info.channels == 0 || info.sampleRate == 0) {
        error = "Vorbis header with no channels or no sample rate";
        return std::nullopt;
    }
    // The last page's granule position is the stream's length in samples.
    std::uint64_t granule = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t size = OggPageSize(bytes, at);
        // A damaged or truncated page ends the walk, and the length is that of the whole pages
        // before it. A valid page has at least 27 bytes, so the loop moves on each time.
        if (size == 0) break;
        const std::uint64_t pageGranule = U64(bytes, at + 6);
        if (pageGranule != ~std::uint64_t{0}) granule = pageGranule; // -1: no packet ends on this page
        at += size;
    }
    // A last position of 96000 at 48000 samples a second gives 2 seconds.
    info.lengthSeconds = static_cast<double>(granule) / info.sampleRate;
    return info;
}

} // namespace engine
