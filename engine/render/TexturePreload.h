#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decodes, on one worker thread, the PNGs a scene is about to need, so that the frame that builds
// the scene finds its pictures decoded. Only decoding happens off the main thread: files are
// located, textures made and every message logged on the main thread, when a texture is asked
// for, so a run's trace and pixels are the same with the preload on or off. What a preload decoded
// waits until a texture takes it; the next scene's preload drops what nobody took, so at most one
// scene's pictures wait here.
class TexturePreload {
public:
    struct Decoded {
        SurfacePtr surface; // null when the file cannot be decoded
        std::string error;  // why, naming the file
    };

    // The PNGs the scene names, in its file and in the JSON resources that file names (machine
    // files, animation clips, atlases, templates): queued for decoding. Asking again for the scene
    // being preloaded changes nothing.
    static void Scene(const std::string& name);
    // One PNG by resource path ("Sprites/Door").
    static void Image(std::string_view path);

    // The picture decoded for this file, waiting while the worker decodes it; nullopt when no
    // preload asked for it (or it was still queued: it is taken off the queue).
    static std::optional<Decoded> Take(const std::filesystem::path& file);

    // On by default; off, nothing is queued and textures decode when asked for (tests compare).
    static void SetEnabled(bool enabled);
    // Forgets every queued and decoded picture (a new content folder, tests).
    static void Drop();
    // Returns once every queued picture is decoded (benchmarks, tests).
    static void Wait();
    // Pictures decoded and not yet taken.
    static std::size_t Waiting();
};

} // namespace engine
