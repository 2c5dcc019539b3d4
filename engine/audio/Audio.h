#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

// The process's audio backend. Silent until the application asks for a device, so tests and
// headless runs need no set-up at all.
class Audio {
public:
    static AudioBackend& Backend();
    // Replaces the backend; sounds playing on the old one stop with it.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static void UseSilent();
    // SDL_mixer on the default device, else on SDL's dummy driver; when even that fails, logs
    // one error, keeps the silent backend and answers false. What the silent backend was playing
    // goes on through the mixer.
    static bool UseMixer();
    // Back to silent, closing any device (before SDL_Quit).
    static void Shutdown() { UseSilent(); }

    static VoiceId NewVoice();
};

} // namespace engine
