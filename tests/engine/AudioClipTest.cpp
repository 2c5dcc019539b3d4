/*
 * Tests how the length of a sound is read from WAV and Ogg Vorbis headers, and how clips are
 * loaded, cached and read from disk. Small helpers build the files byte by byte in strings, so a
 * case can declare a wrong size, cut a page short or put chunks in the wrong order. The header
 * tests work on those strings alone. The loading tests point the resource root at fixture files or
 * a temporary directory and count the log lines that are not informational.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::AudioFileInfo;
using engine::AudioFormat;

// Appends the lowest byte first, as RIFF and Ogg store numbers: 8000, or 0x1f40, becomes 40 1f 00
// 00. The result does not depend on the byte order of the machine.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
void Put64(std::string& s, std::uint64_t v) {
    Put32(s, static_cast<std::uint32_t>(v));
    Put32(s, static_cast<std::uint32_t>(v >> 32));
}

// The declared size is separate from the body so that a case can state a false one. No padding is
// added after an odd-sized body; the caller has to append that byte.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t declared) {
    std::string c = id;
    Put32(c, declared);
    return c + body;
}
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// Builds the 16-byte body of a PCM format chunk. The two derived fields are bytes per second and
// bytes per sample frame: 2 channels at 8000 Hz and 16 bits give 32000 and 4.
std::string Format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    std::string f;
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(f, bits);
    return f;
}

std::string Riff(const std::string& chunks) {
    std::string r = "RIFF";
    // A RIFF size leaves out the tag and the size field themselves but counts the four letters of
    // "WAVE", hence the 4.
    Put32(r, static_cast<std::uint32_t>(chunks.size() + 4));
    return r + "WAVE" + chunks;
}

// One Ogg page holding `body` as a single packet (bodies here stay under 255 bytes).
std::string OggPage(std::uint64_t granule, const std::string& body) {
    std::string p = "OggS";
    p.push_back(0); // version
    p.push_back(0); // header type
    // For Vorbis the granule is the sample position at the end of the page, so the last one
    // divided by the rate is the length: 132300 / 44100 = 3 seconds.
    Put64(p, granule);
    Put32(p, 1); // serial
    Put32(p, 0); // sequence
    Put32(p, 0); // checksum (not verified)
    // One segment, followed by its length. A length below 255 also ends the packet, which is why a
    // body of 255 bytes or more would need further entries.
    p.push_back(1);
    p.push_back(static_cast<char>(body.size()));
    return p + body;
}

// The identification header that opens a Vorbis stream, 30 bytes long. Only the channels and the
// rate vary; the other numeric fields are left at zero.
std::string VorbisId(std::uint8_t channels, std::uint32_t rate) {
    std::string id(1, '\x01');
    id += "vorbis";
    Put32(id, 0);
    id.push_back(static_cast<char>(channels));
    Put32(id, rate);
    id.append(14, '\0'); // bitrates, block sizes, framing
    return id;
}

// The name becomes the test name unchanged, so it may hold only letters, digits and underscores.
// The seconds are compared only when ok is true.
struct InfoCase {
    const char* name;
    std::string bytes;
    bool ok;
    double seconds;
};

class AudioFileInfoTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(AudioFileInfoTest, ReadsLengthOrRejects) {
    const InfoCase& c = GetParam();
    std::string error;
    const auto info = AudioFileInfo::Read(c.bytes, error);
    // Stops the test on a mismatch, since the length is read through the optional below.
    ASSERT_EQ(info.has_value(), c.ok) << error;
    if (c.ok)
        EXPECT_NEAR(info->lengthSeconds, c.seconds, 1e-9);
    else
        EXPECT_FALSE(error.empty());
}

// At one byte per sample, 4000 bytes over 8000 per second is 0.5 seconds. The value 0x80 is
// silence in unsigned 8-bit PCM.
const std::string kPcm8k = std::string(4000, '\x80'); // half a second of 8 kHz 8-bit mono

// For WAV the length is the data bytes present divided by the bytes per second: 32000 bytes of
// 16-bit stereo at 8000 Hz last 1 second. The format has to come before the data, and a rate of
// zero is refused, as no length can be worked out from it. For Ogg the last usable granule counts,
// so the page with granule -1 leaves 22050 / 22050 = 1 second in force.
INSTANTIATE_TEST_SUITE_P(
    Headers, AudioFileInfoTest,
    ::testing::Values(
        InfoCase{"wav_mono8", Riff(Chunk("fmt ", Format(1, 8000, 8)) + Chunk("data", kPcm8k)), true, 0.5},
        InfoCase{"wav_stereo16",
                 Riff(Chunk("fmt ", Format(2, 8000, 16)) + Chunk("data", std::string(32000, '\0'))), true,
                 1.0},
        // Odd-sized chunks are padded to even offsets before the next chunk.
        InfoCase{"wav_padded_extra_chunk",
                 Riff(Chunk("LIST", "abc") + std::string(1, '\0') + Chunk("fmt ", Format(1, 8000, 8)) +
                      Chunk("data", kPcm8k)),
                 true, 0.5},
        // A data size larger than the file plays what is there.
        InfoCase{"wav_truncated",
                 Riff(Chunk("fmt ", Format(1, 8000, 8)) + Chunk("data", kPcm8k, 0xffffffffu)), true, 0.5},
        InfoCase{"wav_data_before_format", Riff(Chunk("data", kPcm8k) + Chunk("fmt ", Format(1, 8000, 8))),
                 false, 0},
        InfoCase{"wav_zero_rate", Riff(Chunk("fmt ", Format(1, 0, 8)) + Chunk("data", kPcm8k)), false, 0},
        InfoCase{"wav_short_format", Riff(Chunk("fmt ", "\x01\x00") + Chunk("data", kPcm8k)), false, 0},
        InfoCase{"wav_chunk_size_beyond_file", Riff(Chunk("fmt ", Format(1, 8000, 8), 0xfffffff0u)), false,
                 0},
        InfoCase{"wav_no_chunks", Riff(""), false, 0},
        InfoCase{"ogg_vorbis", OggPage(0, VorbisId(2, 44100)) + OggPage(44100 * 3, "x"), true, 3.0},
        // Pages where no packet ends carry granule -1 and say nothing about the length.
        InfoCase{"ogg_last_page_without_granule",
                 OggPage(0, VorbisId(1, 22050)) + OggPage(22050, "x") + OggPage(~std::uint64_t{0}, "y"), true,
                 1.0},
        // A damaged tail stops the walk at the last good page.
        InfoCase{"ogg_damaged_tail", OggPage(0, VorbisId(1, 8000)) + OggPage(4000, "x") + "OggS\0\0garbage",
                 true, 0.5},
        InfoCase{"ogg_not_vorbis", OggPage(0, "OpusHead-and-more-bytes-here"), false, 0},
        InfoCase{"ogg_zero_rate", OggPage(0, VorbisId(1, 0)), false, 0},
        InfoCase{"ogg_truncated_page", OggPage(0, VorbisId(1, 8000)).substr(0, 40), false, 0},
        InfoCase{"text", "this is not a sound", false, 0}, InfoCase{"empty", "", false, 0}),
    [](const ::testing::TestParamInfo<InfoCase>& p) { return std::string(p.param.name); });

// Reading only a file's first bytes gives the whole file's length, or nothing when those bytes
// do not hold the format and the start of the data.
TEST(AudioFileInfoHead, GivesTheWholeFilesLengthOrNothing) {
    const std::string extra = Chunk("LIST", std::string(100, 'i'));
    const std::string file = Riff(extra + Chunk("fmt ", Format(1, 8000, 8)) + Chunk("data", kPcm8k));
    // The sum of the 12-byte RIFF header, the 108-byte extra chunk, the format chunk's 8 + 16
    // bytes and the 8-byte data header, which is 152. It is the shortest head that can give a
    // length, and one byte less has to fail.
    const std::size_t dataHeaderEnd = 12 + extra.size() + 8 + 16 + 8;
    struct Case {
        std::size_t headBytes;
        std::uint64_t fileSize;
        bool ok;
        double seconds;
    };
    // The head ends before the samples, so the length has to come from the file size: 2000 bytes
    // fewer leave 2000 of the 4000 data bytes, or 0.25 seconds.
    const Case cases[] = {
        {dataHeaderEnd, file.size(), true, 0.5},         {file.size(), file.size(), true, 0.5},
        {dataHeaderEnd - 1, file.size(), false, 0},      // the data chunk's header is cut
        {12 + extra.size() + 10, file.size(), false, 0}, // the format chunk is cut
        {dataHeaderEnd, file.size() - 2000, true, 0.25}, // a truncated file plays what it has
        {dataHeaderEnd, dataHeaderEnd - 1, false, 0},    // a size smaller than the bytes read
    };
    for (const Case& c : cases) {
        const auto info =
            AudioFileInfo::ReadWavHead(std::string_view(file).substr(0, c.headBytes), c.fileSize);
        ASSERT_EQ(info.has_value(), c.ok) << c.headBytes << " of " << c.fileSize;
        if (c.ok) {
            EXPECT_NEAR(info->lengthSeconds, c.seconds, 1e-9) << c.headBytes;
        }
    }
    EXPECT_FALSE(AudioFileInfo::ReadWavHead(OggPage(0, VorbisId(2, 44100)), 100)) << "only WAV files";
}

class AudioClipLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/audio");
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) lines_.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Resources::SetRoot("content");
    }
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(AudioClipLoadTest, LoadsByResourcePathNamedAfterTheLastPart) {
    engine::AudioClip* clip = engine::AudioClip::Load("Audio/Door/Creak");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Creak");
    EXPECT_EQ(clip->Format(), AudioFormat::Wav);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(engine::AudioClip::Load("Audio/Door/Creak"), clip) << "loaded once, then cached";
}

TEST_F(AudioClipLoadTest, MissingIsSilentAndUnreadableIsReportedOnce) {
    EXPECT_EQ(engine::AudioClip::Load("Audio/Nope"), nullptr);
    // This path leads back into the same root, yet it is refused for containing a step upwards,
    // and as quietly as a missing file.
    EXPECT_EQ(engine::AudioClip::Load("../audio/Audio/Beep"), nullptr)
        << "paths never climb out of the content";
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(engine::AudioClip::Load("Audio/Broken"), nullptr);
    // The second load fails as well but must not log again, so the line count below stays at one.
    EXPECT_EQ(engine::AudioClip::Load("Audio/Broken"), nullptr);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("Broken.wav"), std::string::npos) << lines_[0];
}

// A clip longer than its header keeps its bytes in the file until a device plays it.
TEST_F(AudioClipLoadTest, BytesBeyondTheHeaderAreReadWhenFirstAskedFor) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory,
    // and anything left there under the same id is removed first.
    const fs::path root = fs::temp_directory_path() / ("lockroom-audio-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Audio");
    const fs::path source = fs::path(LOCKROOM_FIXTURES_DIR) / "audio" / "Audio" / "Hum.wav";
    fs::copy_file(source, root / "Audio" / "Hum.wav");
    // The same sound under a second name, so that one copy can be deleted while the other still
    // reads normally.
    fs::copy_file(source, root / "Audio" / "Gone.wav");
    engine::Resources::SetRoot(root);
    std::string expected;
    ASSERT_TRUE(engine::AtomicFile::Read(source, expected));
    // With a shorter file the header read could already hold every byte, and deleting the file
    // later would prove nothing.
    ASSERT_GT(expected.size(), 4096u) << "the fixture must be longer than a header";

    const engine::AudioClip* hum = engine::AudioClip::Load("Audio/Hum");
    const engine::AudioClip* gone = engine::AudioClip::Load("Audio/Gone");
    ASSERT_NE(hum, nullptr);
    ASSERT_NE(gone, nullptr);
    EXPECT_NEAR(hum->Length(), gone->Length(), 1e-6);
    EXPECT_GT(hum->Length(), 0.0f);
    EXPECT_EQ(hum->Bytes(), expected);
    // Deleted after Load but before the first call to Bytes. The length is already known from the
    // header, while the contents still have to come from the file, so they read as empty and one
    // line is logged.
    fs::remove(root / "Audio" / "Gone.wav");
    EXPECT_TRUE(gone->Bytes().empty()) << "a file that went away reads as nothing";
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("Gone.wav"), std::string::npos) << lines_[0];
    fs::remove_all(root);
}

TEST(AudioClipName, IsThePartAfterTheLastSlash) {
    EXPECT_EQ(engine::AudioClip::NameOfPath("Audio/Door/Creak"), "Creak");
    EXPECT_EQ(engine::AudioClip::NameOfPath("Creak"), "Creak");
    // Nothing follows the last slash, so the name is empty and does not fall back to the part
    // before it.
    EXPECT_EQ(engine::AudioClip::NameOfPath("Audio/"), "");
}

} // namespace
