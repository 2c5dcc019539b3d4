/*
 * Makes textures from surfaces and loads them by resource path. Load asks the resource cache
 * first, then locates the PNG, takes its preloaded picture or decodes it on the spot, and hands
 * the finished texture to Resources. Both ways in end with RGBA32 pixels, which the greyscale copy
 * relies on.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/TexturePreload.h"
#include "engine/resources/Resources.h"

#include <set>
#include <string>

namespace engine {

namespace {

std::string CacheKey(std::string_view path) {
    return "#texture/" + std::string(path);
}

// Paths that failed, per content folder, so a missing file warns once and is not retried.
bool FirstFailure(std::string_view path) {
    // insert reports true only for a path not yet in the set, which is what limits the warning to
    // one per folder and path.
    static std::set<std::string> failed;
    return failed.insert(Resources::Root().string() + "|" + std::string(path)).second;
}

// Rec. 601 luma, the usual weights for a greyscale look.
Uint8 Luma(Uint8 r, Uint8 g, Uint8 b) {
    // The weights add up to 1000, so white stays 255, and the 500 rounds to nearest: pure red
    // gives (76245 + 500) / 1000 = 76.
    return static_cast<Uint8>((r * 299 + g * 587 + b * 114 + 500) / 1000);
}

// A preload's picture when one was made for the file, else decoded now.
SurfacePtr Decoded(const std::filesystem::path& file, std::string& error) {
    if (std::optional<TexturePreload::Decoded> preloaded = TexturePreload::Take(file)) {
        error = std::move(preloaded->error);
        return std::move(preloaded->surface);
    }
    return PngDecoder::Decode(file, error);
}

} // namespace

std::unique_ptr<Texture> Texture::FromSurface(SurfacePtr surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads the old surface before reset frees it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return nullptr;
    }
    return std::unique_ptr<Texture>(new Texture(std::move(surface)));
}

Texture* Texture::Load(std::string_view path) {
    const std::string key = CacheKey(path);
    if (Object* cached = Resources::LoadAsset(key)) return dynamic_cast<Texture*>(cached);
    const auto file = Resources::Locate(path, {".png"});
    if (file.empty()) {
        if (FirstFailure(path))
            Log::Warning("Texture '" + std::string(path) + "' not found: no such PNG in the content folder");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Texture> texture = FromSurface(Decoded(file, error));
    if (!texture) {
        if (FirstFailure(path))
            Log::Warning("Texture '" + std::string(path) + "' could not be read: " + error);
        return nullptr;
    }
    // Taken before the move below, which leaves the unique_ptr empty; the caller gets a pointer it
    // does not own.
    Texture* raw = texture.get();
    raw->SetName(std::string(path));
    Resources::Provide(key, std::move(texture));
    return raw;
}

SDL_Surface& Texture::GreySurface() const {
    if (grey_) return *grey_;
    // Converting to the format it already has makes a separate copy, so the coloured pixels stay
    // as they are. The copy is kept, and later changes to Surface() do not reach it.
    grey_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    SDL_LockSurface(grey_.get());
    for (int y = 0; y < grey_->h; ++y) {
        auto* row = static_cast<Uint8*>(grey_->pixels) + static_cast<std::ptrdiff_t>(y) * grey_->pitch;
        for (int x = 0; x < grey_->w; ++x) {
            Uint8* p = row + x * 4;
            // Luma reads all three channels before any is overwritten; alpha is left alone.
            p[0] = p[1] = p[2] = Luma(p[0], p[1], p[2]);
        }
    }
    SDL_UnlockSurface(grey_.get());
    return *grey_;
}

} // namespace engine
