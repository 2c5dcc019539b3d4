#pragma once

#include "engine/core/Ref.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RecordedFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// The drawing both backends share: an SDL_Renderer (software on a surface, or on a window) and
// the textures uploaded to it, kept until their Texture dies. The software renderer records each
// frame's drawing and rasterises it only when its pixels are read (ReadPixels, Rasterise), and
// keeps SDL's software blitter on its fast paths: opaque textures copied without blending, a copy
// of a texture per kind of modulation, scaled copies drawn from kept stretches (ScaledCopyCache),
// no clear under an opaque picture that covers the frame. The pixels are those of drawing every
// call at once the plain way.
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
    // Draws what the frame has recorded and not drawn yet (nothing for a renderer that draws at once).
    void Rasterise();
    // From now on every call is drawn at once, the plain way (tests compare the frames).
    void DrawEachCallAtOnce();
    // Through a graphics driver: consecutive unturned copies of one texture go as one draw call
    // (QuadBatch), and a copy at its source's size covers only its source's visible pixels
    // (VisibleRect), sampled nearest. Nothing changes where the renderer is SDL's software one.
    void BatchCopies();

    SDL_Renderer* Native() const { return renderer_.get(); }
    // Uploaded textures held right now (tests: a dead Texture's upload goes away).
    std::size_t CachedTextureCount() const { return uploads_.size(); }
    // Stretched copies kept for scaled copies (tests: made only for frames that are rasterised).
    std::size_t KeptStretchCount() const { return stretches_.Count(); }

protected:
    struct RendererDestroyer {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDestroyer>;
    // `target` is the surface a software renderer draws on; it must outlive the renderer.
    SdlRenderer(RendererPtr renderer, SurfacePtr target, bool software = false);
    SDL_Surface* Target() const { return target_.get(); }
    virtual void Flush();
    // Draws from now on through `renderer`: what was uploaded to the old one goes with it and is
    // uploaded again from the textures' pixels on first use.
    void ReplaceNative(RendererPtr renderer);

private:
    struct TextureDestroyer {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDestroyer>;
    struct Upload {
        Ref<Texture> source;
        bool opaque = false; // every pixel (known only where the shortcuts are taken)
        bool visibleKnown = false;
        SDL_Rect visible{}; // around the pixels whose alpha is not 0 (VisibleRect), once asked
        TexturePtr variants[32];
    };
    struct ImageTarget {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    Upload* UploadOf(const Texture& texture);
    SDL_Texture* Uploaded(const Texture& texture, int variant);
    static SDL_BlendMode BlendOf(const Upload& upload, int variant);
    // Whether a scaled copy may be drawn from a kept stretch of its source: where that gives the
    // same pixels. Decided as the copy is recorded; the stretch is made only when it is rasterised.
    bool StretchGivesSamePixels(const Texture& texture, const RecordedFrame::Command& c) const;
    // Points a recorded copy at the kept stretch it may use (made now if missing); unchanged when
    // its texture died since or no stretch can be made.
    void UsePrestretched(RecordedFrame::Command& c);
    bool HidesWholeTarget(const RecordedFrame::Command& next) const;
    // An unturned copy at its source's size, whole pixel for whole pixel on the output.
    bool DrawnAtSourceSize(const RecordedFrame::Command& c) const;
    const SDL_Rect& VisibleOf(const Texture& texture);
    SDL_Texture* ImageTexture(int slot, int width, int height);
    SDL_Texture* MakeTexture(SDL_Surface& surface, TextureFilter filter);
    void DropDeadUploads();
    void ClearTarget(Color clear);
    void DrawBatch();
    // Records the call, or makes it at once.
    void Submit(const RecordedFrame::Command& command);
    void Execute(const RecordedFrame::Command& command);
    void DrawMesh(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);

    SurfacePtr target_;
    RendererPtr renderer_;
    // Declared after the renderer so that the textures go first.
    std::unordered_map<std::int64_t, Upload> uploads_;
    ScaledCopyCache stretches_;
    ImageTarget images_[kImageSlots];
    std::int64_t lastId_ = 0;
    Upload* last_ = nullptr;
    int framesSincePurge_ = 0;
    bool purgeDue_ = false;
    bool deferred_ = false;
    bool shortcuts_ = false;
    bool batching_ = false;
    QuadBatch batch_;
    bool clipped_ = false; // the clip of the calls being made or recorded
    SDL_Rect clip_{};
    RecordedFrame recorded_;
    std::size_t replayed_ = 0; // commands of recorded_ already drawn
};

} // namespace engine
