#pragma once

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldCodec.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound asset: the file's bytes and what its header says. Backends decode the bytes their
// own way; the name is the resource path's last part, as sound names are compared by it.
class AudioClip : public Object {
public:
    AudioClip(std::string name, std::string bytes, const AudioFileInfo& info);
    // A clip whose bytes stay in `file` until a backend first asks for them: a headless run only
    // ever needs the header's length.
    AudioClip(std::string name, std::filesystem::path file, const AudioFileInfo& info);

    // The clip at a resource path (".wav" or ".ogg"), cached for the run like other assets.
    // Null when there is none; a file that is not a readable sound also logs one error.
    static AudioClip* Load(std::string_view path);
    // A clip from bytes in memory (generated sounds, tests); null with `error` set.
    static std::unique_ptr<AudioClip> FromBytes(std::string name, std::string bytes, std::string& error);

    // The part of a path after its last '/', the whole path when it has none.
    static std::string_view NameOfPath(std::string_view path);

    float Length() const { return static_cast<float>(info_.lengthSeconds); }
    AudioFormat Format() const { return info_.format; }
    std::int32_t Frequency() const { return info_.sampleRate; }
    std::int32_t Channels() const { return info_.channels; }
    // The file's bytes (read at the first call for a clip loaded from a file; empty, with one
    // error line, when the file can no longer be read).
    const std::string& Bytes() const;

private:
    std::filesystem::path file_; // empty once the bytes are in memory
    mutable std::string bytes_;
    mutable bool bytesRead_ = true;
    AudioFileInfo info_;
};

// A clip field in a scene or template names the clip by resource path.
template <> struct FieldCodec<Ref<AudioClip>> {
    static void Read(const nlohmann::json& v, Ref<AudioClip>& out, LoadContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out.Reset();
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a sound's resource path, found " + v.dump());
        AudioClip* clip = AudioClip::Load(v.get<std::string>());
        if (!clip) ctx.Fail("references missing sound '" + v.get<std::string>() + "'");
        out = Ref<AudioClip>(clip);
    }
};

} // namespace engine
