#include "engine/audio/Audio.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

VoiceId g_lastVoice = 0;

} // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

void Audio::Install(std::unique_ptr<AudioBackend> backend) {
    // The old backend goes first: SDL_mixer cannot be opened twice.
    Current().reset();
    Current() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void Audio::UseSilent() {
    Install(std::make_unique<SilentAudioBackend>());
}

bool Audio::UseMixer() {
    Current() = std::make_unique<SilentAudioBackend>();
    std::string error;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        Log::Error(error + "; the game runs without sound");
        return false;
    }
    Log::Info("Audio through SDL_mixer on the '" + mixer->Driver() + "' driver");
    Current() = std::move(mixer);
    return true;
}

VoiceId Audio::NewVoice() {
    return ++g_lastVoice;
}

} // namespace engine
