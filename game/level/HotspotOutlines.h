#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderComponent.h"

#include <vector>

// Frames drawn around world rectangles above the scene, in one colour whose opacity the owner
// sets (the reveal fades them in and out). Draws nothing while the opacity is zero.
class HotspotOutlines : public engine::RenderComponent {
public:
    struct Box {
        engine::Vec2 centre, size;
    };
    // Thickness of a frame in output pixels, at least one.
    static constexpr float kThicknessPixels = 5;

    std::vector<Box> boxes;
    float opacity = 0;

    void Draw(engine::Renderer& renderer, const engine::CameraView& view) override;

    static void Register();

private:
    void AddFrame(const Box& box, const engine::CameraView& view, float thickness);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};
