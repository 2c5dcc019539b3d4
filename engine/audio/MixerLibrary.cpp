/*
 * Opens the SDL_mixer shared library at run time and fills a table of its function pointers. Load
 * makes the whole attempt inside a static initialiser, where Resolve looks up each symbol through
 * Find. Later calls get the same table or the same stored error.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#ifndef LOCKROOM_MIXER_LIBRARY
#define LOCKROOM_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace engine {

namespace {

// The cast accepts whatever address the library gives, so `name` must match the member passed as
// `out`; a wrong pairing still compiles.
template <class Fn> bool Find(void* library, const char* name, Fn& out, std::string& error) {
    out = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    if (!out) error = std::string(LOCKROOM_MIXER_LIBRARY) + " has no " + name;
    return out != nullptr;
}

struct LoadedMixer {
    MixerLibrary library;
    bool loaded = false;
    std::string error;
};

} // namespace

bool MixerLibrary::Resolve(void* library, std::string& error) {
    // The chain stops at the first missing function, so `error` names that one.
    return Find(library, "Mix_Init", Init, error) && Find(library, "Mix_Quit", Quit, error) &&
           Find(library, "Mix_OpenAudio", OpenAudio, error) &&
           Find(library, "Mix_CloseAudio", CloseAudio, error) &&
           Find(library, "Mix_AllocateChannels", AllocateChannels, error) &&
           Find(library, "Mix_LoadWAV_RW", LoadWAV_RW, error) &&
           Find(library, "Mix_FreeChunk", FreeChunk, error) &&
           Find(library, "Mix_GroupAvailable", GroupAvailable, error) &&
           Find(library, "Mix_PlayChannelTimed", PlayChannelTimed, error) &&
           Find(library, "Mix_Volume", Volume, error) &&
           Find(library, "Mix_HaltChannel", HaltChannel, error) &&
           Find(library, "Mix_Playing", Playing, error);
}

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static LoadedMixer mixer = [] {
        LoadedMixer m;
        void* library = SDL_LoadObject(LOCKROOM_MIXER_LIBRARY);
        if (!library) {
            m.error = std::string("cannot load SDL_mixer: ") + SDL_GetError();
            return m;
        }
        m.loaded = m.library.Resolve(library, m.error);
        // Pointers found before the missing one dangle after this, so Load must return null here,
        // not a partly filled table.
        if (!m.loaded) SDL_UnloadObject(library);
        return m;
    }();
    if (!mixer.loaded) error = mixer.error;
    return mixer.loaded ? &mixer.library : nullptr;
}

} // namespace engine
