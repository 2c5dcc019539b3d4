/*
 * Owns the one backend that sounds go through and swaps it between silent and SDL_mixer. The
 * holder starts out silent on first use, and UseMixer and Install each leave a usable backend in
 * it, whatever fails or is null.
 */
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

// Counting starts at 1, which leaves 0 free to mean "no voice" in AudioSource.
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
    std::unique_ptr<AudioBackend> previous = std::move(Current());
    Current() = std::make_unique<SilentAudioBackend>();
    auto* silent = dynamic_cast<SilentAudioBackend*>(previous.get());
    if (!silent) previous.reset(); // an open mixer closes before the next one opens
    std::string error;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(error);
    if (!mixer) {
        Log::Error(error + "; the game runs without sound");
        if (silent) Current() = std::move(previous);
        return false;
    }
    Log::Info("Audio through SDL_mixer on the '" + mixer->Driver() + "' driver");
    // The hand-over needs both backends alive, so it comes before the mixer takes the slot.
    if (silent) silent->HandOver(*mixer);
    Current() = std::move(mixer);
    return true;
}

VoiceId Audio::NewVoice() {
    return ++g_lastVoice;
}

} // namespace engine
