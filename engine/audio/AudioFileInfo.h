#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AudioFormat { Wav, Ogg };

// What the header of a sound file says: enough to know its length without decoding it, so the
// silent backend can time sounds exactly as a real device would. Read defensively: the bytes
// come from content files.
struct AudioFileInfo {
    AudioFormat format = AudioFormat::Wav;
    std::int32_t sampleRate = 0;
    std::int32_t channels = 0;
    double lengthSeconds = 0;

    // Null with `error` set when the bytes are neither a PCM WAV nor an Ogg Vorbis stream.
    static std::optional<AudioFileInfo> Read(std::string_view bytes, std::string& error);
    // The same from the first bytes of a WAV file of `fileSize` bytes, when its format and the
    // start of its data lie in them; null otherwise (then read the whole file).
    static std::optional<AudioFileInfo> ReadWavHead(std::string_view head, std::uint64_t fileSize);

private:
    static std::optional<AudioFileInfo> ReadWav(std::string_view bytes, std::uint64_t fileSize,
                                                std::string& error);
    static std::optional<AudioFileInfo> ReadOgg(std::string_view bytes, std::string& error);
};

} // namespace engine
