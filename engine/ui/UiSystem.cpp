/*
 * Runs the UI's per-frame step and answers pointer hits from its result. Update lays out each
 * active root canvas, rebuilds the scroll views met on the way, then flattens the enabled graphics
 * into one draw list of layers, items, clips, vertices and indices. Raycast and RaycastAll read
 * that same list, so they see the state of the last Update and skip entries whose graphic has
 * since gone or been disabled. Items refer to layers and clips by index, which makes the order of
 * the building steps matter.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

// The caller owns the system, since the hook captures a weak pointer. A shared pointer there would
// keep the system alive as long as the hook; as it is, lock() yields null once the last owner lets
// go and the hook does nothing.
std::shared_ptr<UiSystem> UiSystem::Install(World& world) {
    auto system = std::make_shared<UiSystem>();
    world.AddPhaseHook(FramePhase::Render, [weak = std::weak_ptr<UiSystem>(system)] {
        if (auto s = weak.lock()) s->Update();
    });
    return system;
}

void UiSystem::Update() {
    scrollRects_.clear();
    for (Canvas* canvas : Canvas::AllEnabled()) {
        // Nested canvases are skipped here because LayOut reaches them from their root; handling
        // them again would lay out their subtrees twice.
        if (!canvas->isRootCanvas() || !canvas->IsActiveAndEnabled()) continue;
        if (auto* scaler = canvas->gameObject().GetComponent<CanvasScaler>();
            scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
        else
            canvas->UpdateRootRect();
        LayOut(canvas->gameObject());
    }
    // Scroll views wait until every root canvas is laid out, and are rebuilt before the draw list
    // because AppendMesh stores world positions: anything moved later would show only after the
    // next Update.
    for (ScrollRect* scroll : scrollRects_)
        scroll->Rebuild(CanvasUpdate::PostLayout);
    scrollRects_.clear();
    BuildDrawList();
}

// Walks parents before children, so a child is synced against a parent rectangle that is already
// up to date. An inactive object ends the walk for its whole subtree.
void UiSystem::LayOut(GameObject& object) {
    if (!object.ActiveSelf()) return;
    if (auto* rt = ComponentCast<RectTransform>(&object.transform())) rt->Sync();
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* group = ComponentCast<LayoutGroup>(component.get()))
            group->SetLayout();
        else if (auto* scroll = ComponentCast<ScrollRect>(component.get()))
            scrollRects_.push_back(scroll);
    }
    // The size is read again on each turn, so a child appended while a sibling is being laid out
    // is still visited.
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        LayOut(*object.Children()[i]);
}

void UiSystem::BuildDrawList() {
    list_.Clear();
    layerRoots_.clear();
    const auto& canvases = Canvas::AllEnabled();
    for (Canvas* canvas : canvases)
        if (canvas->DrawsOwnLayer() && canvas->IsActiveAndEnabled()) layerRoots_.push_back(canvas);
    for (std::uint32_t i = 0; i < layerRoots_.size(); ++i) {
        Canvas& c = *layerRoots_[i];
        UiDrawLayer layer;
        layer.canvas = Ref<Canvas>(&c);
        // The camera comes from the root canvas, so a nested canvas with its own layer is
        // hit-tested through the same camera as its root.
        layer.camera = Ref<Camera>(c.rootCanvas()->EventCamera());
        layer.sortingLayerValue = c.sortingLayerValue();
        layer.sortingOrder = c.sortingOrder;
        layer.sequence = i;
        list_.layers.push_back(std::move(layer));
    }
    // Order is by sorting layer, then sorting order, then position among the enabled canvases. The
    // last key is needed because std::sort is not stable: two canvases with equal sorting values
    // could otherwise swap places between frames.
    std::sort(list_.layers.begin(), list_.layers.end(), [](const UiDrawLayer& a, const UiDrawLayer& b) {
        if (a.sortingLayerValue != b.sortingLayerValue) return a.sortingLayerValue < b.sortingLayerValue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    // Items are collected only after the sort, because each item stores its layer's final index. A
    // layer's items form one unbroken run: if 5 items exist before it and 8 after, firstItem is 5
    // and itemCount is 3.
    for (std::uint32_t i = 0; i < list_.layers.size(); ++i) {
        UiDrawLayer& layer = list_.layers[i];
        layer.firstItem = static_cast<std::uint32_t>(list_.items.size());
        viewports_.clear();
        CollectItems(layer.canvas->gameObject(), i, true, -1);
        layer.itemCount = static_cast<std::uint32_t>(list_.items.size()) - layer.firstItem;
    }
}

void UiSystem::CollectItems(GameObject& object, std::uint32_t layer, bool layerRoot, std::int32_t clip) {
    if (!object.ActiveSelf()) return;
    // The layer's own canvas must pass this test, or the walk would stop at its first object;
    // hence the layerRoot flag. A nested canvas that is disabled or has no layer of its own is
    // drawn as part of this one.
    if (!layerRoot)
        if (const Canvas* nested = object.GetComponent<Canvas>();
            nested && nested->Enabled() && nested->DrawsOwnLayer())
            return; // drawn as its own layer
    clip = ClipFor(object, clip);
    for (const auto& component : object.Components()) {
        auto* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->Enabled()) continue;
        if (ComponentCast<Text>(graphic)) {
            // Text gets no vertices or indices here, only a flagged item holding its place in the
            // drawing order.
            list_.items.push_back({Ref<Graphic>(graphic), layer, 0, 0, clip, true});
        } else {
            AppendMesh(*graphic, layer, clip);
        }
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        CollectItems(*object.Children()[i], layer, false, clip);
}

// Each clip stores the index of the one around it, forming a chain that ends at -1. An outer view
// gets index 0 with parent -1, and a view inside it index 1 with parent 0. Objects that do not
// clip pass on the enclosing index unchanged.
std::int32_t UiSystem::ClipFor(GameObject& object, std::int32_t enclosing) {
    bool clips = std::find(viewports_.begin(), viewports_.end(), &object) != viewports_.end();
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled())
        if (RectTransform* view = scroll->ViewRect()) {
            // A viewport below this object clips once the walk reaches it.
            if (&view->gameObject() == &object)
                clips = true;
            else
                viewports_.push_back(&view->gameObject());
        }
    auto* rect = ComponentCast<RectTransform>(&object.transform());
    if (!clips || !rect) return enclosing;
    list_.clips.push_back({Ref<RectTransform>(rect), enclosing});
    return static_cast<std::int32_t>(list_.clips.size()) - 1;
}

void UiSystem::AppendMesh(Graphic& graphic, std::uint32_t layer, std::int32_t clip) {
    const UiMesh& mesh = graphic.Mesh();
    // Rectangles are affine in their parents, so three points give every vertex's place.
    const Transform& t = graphic.transform();
    const Vec3 origin = t.TransformPoint({0, 0, 0});
    const Vec3 ex = t.TransformPoint({1, 0, 0}) - origin;
    const Vec3 ey = t.TransformPoint({0, 1, 0}) - origin;
    const auto base = static_cast<std::uint32_t>(list_.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        UiVertex world = v;
        // With the origin at (10, 20) and a scale of 2, ex is (2, 0) and ey is (0, 2), so a vertex
        // at (3, 4) lands on (16, 28). The vertex's own z is not used.
        world.position = origin + ex * v.position.x + ey * v.position.y;
        list_.vertices.push_back(world);
    }
    UiDrawItem item;
    item.graphic = Ref<Graphic>(&graphic);
    item.layer = layer;
    item.clip = clip;
    item.firstIndex = static_cast<std::uint32_t>(list_.indices.size());
    for (std::uint32_t index : mesh.indices)
        list_.indices.push_back(base + index);
    item.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    list_.items.push_back(std::move(item));
}

// Filters on the graphic and on all its ancestors have a say, and a single active one that rejects
// the point is enough to block the hit.
bool UiSystem::PassesFilters(const Graphic& graphic, Vec2 screenPoint, const Camera* camera) {
    for (const GameObject* o = &graphic.gameObject(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* filter = ComponentCast<RaycastFilter>(component.get());
                filter && component->IsActiveAndEnabled() &&
                !filter->IsRaycastLocationValid(screenPoint, camera))
                return false;
    return true;
}

void UiSystem::RaycastAll(Vec2 screenPoint, std::vector<Graphic*>& out) const {
    // Later items are drawn over earlier ones, so walking backwards yields the topmost first. The
    // decrement inside the condition lets the unsigned counter stop after item 0 without wrapping.
    for (std::size_t i = list_.items.size(); i-- > 0;) {
        const UiDrawItem& item = list_.items[i];
        Graphic* graphic = item.graphic.Get();
        if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        RectTransform* rt = graphic->rectTransform();
        const Camera* camera = list_.layers[item.layer].camera.Get();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, camera)) continue;
        if (!InsideClip(item.clip, screenPoint, camera)) continue;
        if (PassesFilters(*graphic, screenPoint, camera)) out.push_back(graphic);
    }
}

bool UiSystem::InsideClip(std::int32_t clip, Vec2 screenPoint, const Camera* camera) const {
    for (; clip >= 0; clip = list_.clips[static_cast<std::size_t>(clip)].parent) {
        RectTransform* rect = list_.clips[static_cast<std::size_t>(clip)].rect.Get();
        // A clip whose rectangle no longer exists stops restricting the point, but the clips
        // around it are still checked.
        if (rect && !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera))
            return false;
    }
    return true;
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) const {
    // The buffer is kept per thread, so repeated raycasts reuse its memory; it must be emptied
    // first because RaycastAll only appends.
    thread_local std::vector<Graphic*> hits;
    hits.clear();
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace engine
