#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class ImageEffect;
class RenderComponent;
class RenderPass;
class Renderer;
class World;

// Draws a frame: clears to the main camera's background, draws the enabled world renderers
// sorted by sorting-layer value, sorting order, then depth (farther first), hands the picture
// through the main camera's image effects, then runs the render passes. Driven by the world's
// Render phase once installed.
class RenderSystem {
public:
    explicit RenderSystem(Renderer& renderer);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Makes a system drawing into `renderer` at every Render phase of `world`. The world keeps
    // only a weak link: the frame draws nothing once the returned system is gone. `renderer`
    // must outlive the system.
    static std::shared_ptr<RenderSystem> Install(World& world, Renderer& renderer);

    void RenderFrame();
    void AddPass(std::shared_ptr<RenderPass> pass);
    void RemovePass(const RenderPass& pass);

    Renderer& Target() const { return renderer_; }
    // The view the last frame used.
    const CameraView& LastView() const { return view_; }

private:
    struct Item {
        RenderComponent* renderer;
        int layer;
        int order;
        float z;
        std::uint32_t sequence;
    };
    void CollectItems();
    void DrawWorld();
    void CollectEffects(const Camera* camera);
    void DrawWorldThroughEffects(Color clear);
    void RunPasses();

    Renderer& renderer_;
    std::vector<Item> items_;
    std::vector<ImageEffect*> effects_; // this frame's, in component order
    std::vector<std::shared_ptr<RenderPass>> passes_;
    std::vector<RenderPass*> sortedPasses_;
    bool passesDirty_ = false;
    CameraView view_;
};

} // namespace engine
