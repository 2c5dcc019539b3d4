#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <string>

namespace engine {

// Decodes a PNG file into an RGBA32 surface, the format textures keep, in one pass where the file
// allows (RGBA files come out of the decoder as they are, RGB ones are widened in place of SDL's
// general converter). Safe on any thread once Prepare has run on the main thread.
class PngDecoder {
public:
    // Loads the decoder library; call before the first Decode off the main thread.
    static void Prepare();
    // Null with `error` set (the file and the reason) when the file cannot be read or decoded.
    static SurfacePtr Decode(const std::filesystem::path& file, std::string& error);
};

} // namespace engine
