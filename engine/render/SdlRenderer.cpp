#include "engine/render/SdlRenderer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

constexpr int kPurgeEveryFrames = 120;

// Whole-pixel edges: a 64-pixel sprite that lands at 63.9999 wide would otherwise be truncated
// to 63 and go through the scaling blit, and neighbouring tiles would leave seams.
SDL_FRect SnapToPixels(const SDL_FRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

} // namespace

SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr target)
    : target_(std::move(target)), renderer_(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    last_ = nullptr;
    uploads_.clear();
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_.get(), &w, &h);
    if (w == 0) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_.get(), &w, &h);
    if (h == 0) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return h;
}

void SdlRenderer::BeginFrame(Color clear) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), Channel(clear.r), Channel(clear.g), Channel(clear.b),
                           Channel(clear.a));
    SDL_RenderClear(renderer_.get());
}

SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface& surface, TextureFilter filter) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), &surface);
    if (!texture) {
        Log::Error("Could not upload a texture: " + std::string(SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture,
                            filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

SDL_Texture* SdlRenderer::Uploaded(const Texture& texture, bool grey) {
    const std::int64_t id = texture.InstanceId();
    Upload* upload = (last_ && lastId_ == id) ? last_ : nullptr;
    if (!upload) {
        auto it = uploads_.find(id);
        if (it == uploads_.end()) {
            Upload fresh;
            fresh.source = Ref<Texture>(const_cast<Texture*>(&texture));
            it = uploads_.emplace(id, std::move(fresh)).first;
        }
        upload = &it->second;
        last_ = upload;
        lastId_ = id;
    }
    TexturePtr& slot = grey ? upload->grey : upload->normal;
    if (!slot) slot.reset(MakeTexture(grey ? texture.GreySurface() : texture.Surface(), texture.Filter()));
    return slot.get();
}

void SdlRenderer::DrawQuad(const Texture& texture, const SDL_Rect& source, const QuadPlacement& q) {
    SDL_Texture* native = Uploaded(texture, q.grey);
    if (!native) return;
    if (q.grey) {
        // The tint is greyed too, so that grey mode stays grey whatever the tint.
        const Uint8 luma = Channel(q.color.r * 0.299f + q.color.g * 0.587f + q.color.b * 0.114f);
        SDL_SetTextureColorMod(native, luma, luma, luma);
    } else {
        SDL_SetTextureColorMod(native, Channel(q.color.r), Channel(q.color.g), Channel(q.color.b));
    }
    SDL_SetTextureAlphaMod(native, Channel(q.color.a));
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_FRect dest = SnapToPixels(q.dest);
    if (q.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_.get(), native, &source, &dest);
        return;
    }
    const SDL_FPoint pivot{q.pivot.x + q.dest.x - dest.x, q.pivot.y + q.dest.y - dest.y};
    SDL_RenderCopyExF(renderer_.get(), native, &source, &dest, q.angle, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, bool grey) {
    if (!vertices || vertexCount <= 0) return;
    SDL_Texture* native = texture ? Uploaded(*texture, grey) : nullptr;
    if (texture && !native) return;
    if (native) {
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
    }
    SDL_RenderGeometry(renderer_.get(), native, vertices, vertexCount, indices, indices ? indexCount : 0);
}

void SdlRenderer::SetClipRect(const SDL_Rect* rect) {
    SDL_RenderSetClipRect(renderer_.get(), rect);
}

void SdlRenderer::Flush() {
    SDL_RenderFlush(renderer_.get());
}

void SdlRenderer::EndFrame() {
    Flush();
    if (++framesSincePurge_ >= kPurgeEveryFrames) {
        framesSincePurge_ = 0;
        DropDeadUploads();
    }
}

void SdlRenderer::DropDeadUploads() {
    last_ = nullptr;
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.source; });
}

SDL_Texture* SdlRenderer::ImageTexture(int slot, int width, int height) {
    ImageTarget& image = images_[slot];
    if (image.texture && image.width == width && image.height == height) return image.texture.get();
    image.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          width, height));
    image.width = image.texture ? width : 0;
    image.height = image.texture ? height : 0;
    if (!image.texture) {
        static bool warned = false;
        if (!warned)
            Log::Warning("No camera image (image effects are skipped): " + std::string(SDL_GetError()));
        warned = true;
        return nullptr;
    }
    // A camera image is opaque and replaces what it covers.
    SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_NONE);
    return image.texture.get();
}

RenderImage SdlRenderer::DrawIntoImage(int slot, Color clear) {
    if (slot < 0 || slot >= kImageSlots) return {};
    const int w = Width(), h = Height();
    SDL_Texture* texture = ImageTexture(slot, w, h);
    if (!texture || SDL_SetRenderTarget(renderer_.get(), texture) != 0) return {};
    BeginFrame(clear);
    return {slot, w, h};
}

void SdlRenderer::DrawIntoFrame() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void SdlRenderer::DrawImage(const RenderImage& image) {
    if (!image.Valid() || image.slot >= kImageSlots) return;
    SDL_Texture* texture = images_[image.slot].texture.get();
    if (texture) SDL_RenderCopy(renderer_.get(), texture, nullptr, nullptr);
}

SurfacePtr SdlRenderer::ReadPixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) return nullptr;
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                             pixels->pitch) != 0)
        return nullptr;
    return pixels;
}

} // namespace engine
