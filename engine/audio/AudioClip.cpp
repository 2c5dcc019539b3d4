#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/resources/Resources.h"

#include <set>

namespace engine {

namespace {

// Kept under their own prefix in the resource cache, so that a settings asset of the same
// path never answers for a sound.
std::string CacheKey(std::string_view path) {
    return "audio:" + std::string(path);
}

// Files already reported as unreadable, by file name: one error each per run.
std::set<std::string>& ReportedFiles() {
    static std::set<std::string> files;
    return files;
}

// Enough for the format and data chunk headers of any WAV the tools write.
constexpr std::size_t kHeadBytes = 4096;

} // namespace

AudioClip::AudioClip(std::string name, std::string bytes, const AudioFileInfo& info)
    : bytes_(std::move(bytes)), info_(info) {
    SetName(std::move(name));
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, const AudioFileInfo& info)
    : file_(std::move(file)), bytesRead_(false), info_(info) {
    SetName(std::move(name));
}

const std::string& AudioClip::Bytes() const {
    if (bytesRead_) return bytes_;
    bytesRead_ = true;
    std::string error;
    if (!AtomicFile::Read(file_, bytes_, &error)) Log::Error(error);
    return bytes_;
}

std::string_view AudioClip::NameOfPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes, std::string& error) {
    const std::optional<AudioFileInfo> info = AudioFileInfo::Read(bytes, error);
    if (!info) return nullptr;
    return std::make_unique<AudioClip>(std::move(name), std::move(bytes), *info);
}

AudioClip* AudioClip::Load(std::string_view path) {
    const std::string key = CacheKey(path);
    if (auto* cached = Resources::Load<AudioClip>(key)) return cached;
    const auto file = Resources::Locate(path, {".wav", ".ogg"});
    if (file.empty()) return nullptr;
    std::string bytes;
    std::string error;
    std::unique_ptr<AudioClip> clip;
    std::uint64_t size = 0;
    if (!AtomicFile::ReadPrefix(file, kHeadBytes, bytes, size)) {
        error = "cannot be read";
    } else if (const auto info = AudioFileInfo::ReadWavHead(bytes, size); info && bytes.size() < size) {
        clip = std::make_unique<AudioClip>(std::string(NameOfPath(path)), file, *info);
    } else if (bytes.size() < size && !AtomicFile::Read(file, bytes)) {
        error = "cannot be read";
    } else {
        clip = FromBytes(std::string(NameOfPath(path)), std::move(bytes), error);
    }
    if (!clip) {
        if (ReportedFiles().insert(file.string()).second) Log::Error(file.string() + ": " + error);
        return nullptr;
    }
    AudioClip* raw = clip.get();
    Resources::Provide(key, std::move(clip));
    return raw;
}

} // namespace engine
