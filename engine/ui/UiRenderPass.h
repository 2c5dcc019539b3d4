#pragma once

#include "engine/render/RenderPass.h"
#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextMeasurer.h"

#include <map>
#include <memory>
#include <utility>

namespace engine {

class Text;
class UiSystem;
struct ObjectLife;
struct UiDrawItem;
struct UiDrawLayer;

// Draws the UI system's draw list after the world: every quad of a graphic's mesh as one
// textured rectangle (its sprite, or plain white tinted by the colour), text labels through
// the font library. While it exists, text is measured with the real fonts.
class UiRenderPass : public RenderPass {
public:
    explicit UiRenderPass(std::shared_ptr<const UiSystem> ui);
    ~UiRenderPass() override;
    UiRenderPass(const UiRenderPass&) = delete;
    UiRenderPass& operator=(const UiRenderPass&) = delete;

    // Above world sprites, below full-screen image effects that use higher orders.
    int Order() const override { return 0; }
    void Render(Renderer& renderer, const CameraView& world) override;
    // Labels holding a rasterised texture.
    std::size_t RasterisedLabels() const;

private:
    class FontMeasurer : public TextMeasurer {
    public:
        float Width(std::string_view text, std::string_view font, int fontSize) const override;
        float LineHeight(std::string_view font, int fontSize) const override;
    };
    // Clips the renderer to a clip of the draw list and those around it; false when nothing of
    // it is on the screen.
    bool ApplyClip(Renderer& renderer, std::int32_t clip, const UiDrawLayer& layer);
    void DrawMesh(Renderer& renderer, const UiDrawItem& item, const UiDrawLayer& layer);
    void DrawLabel(Renderer& renderer, Text& text, const UiDrawLayer& layer);
    SDL_FPoint ToPixels(const UiDrawLayer& layer, Vec3 world) const;
    bool OnScreen(const SDL_FRect& rect) const;
    void ForgetDestroyedLabels();

    std::shared_ptr<const UiSystem> ui_;
    std::unique_ptr<Texture> white_;
    FontMeasurer measurer_;
    CameraView view_;
    int width_ = 0, height_ = 0;
    // Rasterised labels by the identity of their Text; the handle keeps the key valid.
    std::map<const ObjectLife*, std::pair<Ref<Text>, TextBlock>> labels_;
};

} // namespace engine
