#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteImport.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pixels in memory (RGBA, 8 bits a channel), loaded from a PNG by resource path or made in code.
// Backends upload them on first use; the greyscale copy is made only when something draws grey.
class Texture : public Object {
public:
    // Takes the surface, converting it to RGBA32 if needed; null when the surface is null.
    static std::unique_ptr<Texture> FromSurface(SurfacePtr surface);
    // A PNG by resource path ("Sprites/Door" for content/Sprites/Door.png), cached for the run.
    // A missing or unreadable file logs one warning naming the path and gives null.
    static Texture* Load(std::string_view path);

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    SDL_Surface& Surface() const { return *surface_; }
    SDL_Surface& GreySurface() const;
    // How backends sample it when it is drawn at another size; set before it is first drawn.
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter) { filter_ = filter; }

private:
    explicit Texture(SurfacePtr surface) : surface_(std::move(surface)) {}
    SurfacePtr surface_;
    mutable SurfacePtr grey_;
    TextureFilter filter_ = TextureFilter::Nearest;
};

} // namespace engine
