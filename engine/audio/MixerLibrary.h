#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// SDL_mixer, loaded the first time a sound device is opened rather than linked: the library
// brings a dozen codec libraries with it, and a headless run or a window's first frame should not
// wait for the dynamic loader to map them.
class MixerLibrary {
public:
    // The loaded library, or null with `error` set when it or one of its functions is missing.
    // Loaded once per process and never unloaded (its codecs may keep threads and exit handlers).
    static const MixerLibrary* Load(std::string& error);

    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;

private:
    bool Resolve(void* library, std::string& error);
};

} // namespace engine
