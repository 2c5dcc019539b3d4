/*
 * Reads a whole PNG file into memory, decodes it with SDL_image and brings the result to RGBA32.
 * Each failing step writes the file and a reason into the error string and returns null. Surfaces
 * already in RGBA32 pass through, RGB24 ones are widened here, and other formats go through SDL's
 * converter.
 */
#include "engine/render/PngDecoder.h"

#include "engine/platform/AtomicFile.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

// RGB24 rows widened to RGBA32 with an opaque alpha, a pixel a 4-byte load and store (the byte
// after each triple is overwritten by the alpha), where SDL's converter goes byte by byte.
SurfacePtr WidenRgbToRgba(const SDL_Surface& rgb) {
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, rgb.w, rgb.h, 32, SDL_PIXELFORMAT_RGBA32));
    // A zero width must leave here, because the tail code below would index pixel -1.
    if (!rgba || rgb.w == 0) return rgba;
    // In memory these are the bytes 00 00 00 FF on either byte order, so the mask covers the alpha
    // byte.
    const Uint32 opaque = SDL_SwapLE32(0xFF000000u);
    for (int y = 0; y < rgb.h; ++y) {
        const auto* from = static_cast<const Uint8*>(rgb.pixels) + static_cast<std::ptrdiff_t>(y) * rgb.pitch;
        auto* to = static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        // With three pixels a row has 9 bytes: the loads at x = 0 and 1 cover bytes 0-3 and 3-6,
        // while one at x = 2 would need byte 9.
        const int last = rgb.w - 1; // its 4-byte load would read past the row
        for (int x = 0; x < last; ++x) {
            Uint32 pixel;
            std::memcpy(&pixel, from + 3 * x, 4);
            pixel = (pixel & ~opaque) | opaque;
            std::memcpy(to + 4 * x, &pixel, 4);
        }
        const Uint8 tail[4] = {from[3 * last], from[3 * last + 1], from[3 * last + 2], 255};
        std::memcpy(to + 4 * last, tail, 4);
    }
    return rgba;
}

SurfacePtr AsRgba(SurfacePtr decoded) {
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    // The widening reads the pixels directly, so a surface that needs locking takes the general
    // converter.
    if (decoded->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_MUSTLOCK(decoded.get()))
        return WidenRgbToRgba(*decoded);
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace

void PngDecoder::Prepare() {
    IMG_Init(IMG_INIT_PNG);
}

SurfacePtr PngDecoder::Decode(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    if (!AtomicFile::Read(file, bytes)) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    // SDL takes the memory size as an int, so a larger file is refused before the cast below.
    if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
        error = file.string() + ": too large for an image";
        return nullptr;
    }
    // The stream reads from bytes without copying, so bytes must stay alive and unchanged until
    // the stream is closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source || !IMG_isPNG(source)) {
        if (source) SDL_RWclose(source);
        error = file.string() + ": not a PNG image";
        return nullptr;
    }
    SurfacePtr decoded(IMG_LoadPNG_RW(source));
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(source);
    if (!decoded) {
        error = file.string() + ": damaged PNG image (" + SDL_GetError() + ")";
        return nullptr;
    }
    SurfacePtr rgba = AsRgba(std::move(decoded));
    if (!rgba) error = file.string() + ": cannot be converted to RGBA (" + SDL_GetError() + ")";
    return rgba;
}

} // namespace engine
