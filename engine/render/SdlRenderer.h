#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// The drawing both backends share: an SDL_Renderer (software on a surface, or on a window) and
// the textures uploaded to it, kept until their Texture dies.
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture& texture, const SDL_Rect& source, const QuadPlacement& placement) override;
    void DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool grey = false) override;
    void SetClipRect(const SDL_Rect* rect) override;
    void EndFrame() override;
    RenderImage DrawIntoImage(int slot, Color clear) override;
    void DrawIntoFrame() override;
    void DrawImage(const RenderImage& image) override;
    SurfacePtr ReadPixels() override;

    SDL_Renderer* Native() const { return renderer_.get(); }
    // Uploaded textures held right now (tests: a dead Texture's upload goes away).
    std::size_t CachedTextureCount() const { return uploads_.size(); }

protected:
    struct RendererDestroyer {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDestroyer>;
    // `target` is the surface a software renderer draws on; it must outlive the renderer.
    SdlRenderer(RendererPtr renderer, SurfacePtr target);
    SDL_Surface* Target() const { return target_.get(); }
    virtual void Flush();

private:
    struct TextureDestroyer {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDestroyer>;
    struct Upload {
        Ref<Texture> source;
        TexturePtr normal;
        TexturePtr grey;
    };
    struct ImageTarget {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    SDL_Texture* Uploaded(const Texture& texture, bool grey);
    SDL_Texture* ImageTexture(int slot, int width, int height);
    SDL_Texture* MakeTexture(SDL_Surface& surface, TextureFilter filter);
    void DropDeadUploads();

    SurfacePtr target_;
    RendererPtr renderer_;
    // Declared after the renderer so that the textures go first.
    std::unordered_map<std::int64_t, Upload> uploads_;
    ImageTarget images_[kImageSlots];
    std::int64_t lastId_ = 0;
    Upload* last_ = nullptr;
    int framesSincePurge_ = 0;
};

} // namespace engine
