#pragma once

#include "engine/render/CameraView.h"

namespace engine {

class Renderer;

// Something drawn after the world sprites in a frame (UI canvases, full-screen image passes).
// Passes run in ascending Order(); equal orders keep the order they were added in.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual int Order() const { return 0; }
    // `world` is the main camera's view of this frame (a default view when there is no camera).
    virtual void Render(Renderer& renderer, const CameraView& world) = 0;
};

} // namespace engine
