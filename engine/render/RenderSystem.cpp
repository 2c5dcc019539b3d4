/*
 * Draws one frame per Render phase: it takes the main camera's view, draws the sorted world, sends
 * the picture through the camera's image effects if there are any, then runs the added passes on
 * top. view_ is set first because culling, component drawing and passes all read it. The item,
 * effect and pass lists are members so that their memory is reused between frames.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

// With no camera the world is framed as a default camera at the origin would frame it.
CameraView DefaultView(int width, int height) {
    CameraView view;
    view.width = width;
    view.height = height;
    // The view is 10 units tall: an output 720 pixels high gives 72 pixels per unit.
    view.pixelsPerUnit = static_cast<float>(height) / 10;
    return view;
}

} // namespace

RenderSystem::RenderSystem(Renderer& renderer) : renderer_(renderer) {
    items_.reserve(256);
    effects_.reserve(4);
}

RenderSystem::~RenderSystem() = default;

std::shared_ptr<RenderSystem> RenderSystem::Install(World& world, Renderer& renderer) {
    auto system = std::make_shared<RenderSystem>(renderer);
    std::weak_ptr<RenderSystem> weak = system;
    // The hook holds only a weak pointer, so the caller must keep the returned one; once the
    // system is gone the hook does nothing.
    world.AddPhaseHook(FramePhase::Render, [weak] {
        if (auto live = weak.lock()) live->RenderFrame();
    });
    return system;
}

void RenderSystem::AddPass(std::shared_ptr<RenderPass> pass) {
    if (!pass) return;
    passes_.push_back(std::move(pass));
    passesDirty_ = true;
}

void RenderSystem::RemovePass(const RenderPass& pass) {
    std::erase_if(passes_, [&pass](const auto& p) { return p.get() == &pass; });
    // sortedPasses_ holds raw pointers, so after a removal it must be rebuilt before the next run
    // uses it.
    passesDirty_ = true;
}

void RenderSystem::RenderFrame() {
    const Camera* camera = Camera::Main();
    const int w = renderer_.Width(), h = renderer_.Height();
    view_ = camera ? camera->View(w, h) : DefaultView(w, h);
    const Color clear = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    renderer_.BeginFrame(clear);
    CollectEffects(camera);
    if (effects_.empty())
        DrawWorld();
    else
        DrawWorldThroughEffects(clear);
    RunPasses();
    renderer_.EndFrame();
}

// Rebuilds the draw list from the enabled components whose depth the view sees. It needs this
// frame's view_.
void RenderSystem::CollectItems() {
    items_.clear();
    std::uint32_t sequence = 0;
    for (RenderComponent* r : RenderComponent::AllEnabled()) {
        const float z = r->transform().Position().z;
        if (!view_.Sees(z)) continue;
        items_.push_back({r, r->SortingLayerValue(), r->sortingOrder, z, sequence++});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z; // farther from the camera first
        // std::sort is not stable, so the sequence number keeps ties in listing order and stops
        // equal sprites from swapping between frames.
        return a.sequence < b.sequence;
    });
}

void RenderSystem::DrawWorld() {
    CollectItems();
    for (const Item& item : items_)
        item.renderer->Draw(renderer_, view_);
}

void RenderSystem::CollectEffects(const Camera* camera) {
    effects_.clear();
    if (!camera) return;
    camera->gameObject().GetComponents(effects_);
    // Disabled effects must go before the caller tests for an empty list, so a camera with only
    // disabled ones draws straight into the frame.
    std::erase_if(effects_, [](const ImageEffect* e) { return !e->IsActiveAndEnabled(); });
}

// The world goes into camera image 0; each effect reads one image and draws into the other, the
// last one into the frame. A backend without camera images draws the world straight into the
// frame and the effects are left out.
void RenderSystem::DrawWorldThroughEffects(Color clear) {
    RenderImage source = renderer_.DrawIntoImage(0, clear);
    // Drawn before the validity check, so the world appears even when no image was given.
    DrawWorld();
    if (!source.Valid()) return;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        RenderImage next;
        // The two images swap roles: with three effects the pictures go from 0 to 1, from 1 to 0,
        // then from 0 into the frame.
        if (i + 1 < effects_.size()) next = renderer_.DrawIntoImage(1 - source.slot, clear);
        // Reached for the last effect, and also when no further image is available; that effect
        // then draws into the frame and the rest are skipped.
        if (!next.Valid()) renderer_.DrawIntoFrame();
        effects_[i]->OnRenderImage(renderer_, source);
        if (!next.Valid()) return;
        source = next;
    }
}

// Order() is read only when the list is rebuilt, so a pass that changes its order later keeps its
// place until a pass is added or removed.
void RenderSystem::RunPasses() {
    if (passesDirty_) {
        sortedPasses_.clear();
        for (const auto& p : passes_)
            sortedPasses_.push_back(p.get());
        // The stable sort keeps passes of equal order as they were added.
        std::stable_sort(sortedPasses_.begin(), sortedPasses_.end(),
                         [](const RenderPass* a, const RenderPass* b) { return a->Order() < b->Order(); });
        passesDirty_ = false;
    }
    for (RenderPass* pass : sortedPasses_)
        pass->Render(renderer_, view_);
}

} // namespace engine
