/*
 * Keeps the panels' views as children of one canvas, sorted by panel order. Views arrive and leave
 * through two event-bus tags, so init has to run once the bus exists. Each arrival drops dead
 * handles, sorts the list and copies its order to the sibling indices. The canvas component is
 * looked up when first needed, and the camera is read from it.
 */
#include "framework/ui/TLUICanvas.h"

#include "framework/core/TLEngineConfig.h"
#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIBaseView.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

void TLUICanvas::init() {
    if (engine::Canvas* canvas = Canvas()) canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    if (!TLEventManager::SP) return;
    TLEventManager::SP->AddEvent(
        TLUIEvent::UIAddCanvas,
        [this](const std::string& tag, TLEventArgs args) { onAddUICanvas(tag, args); }, this);
    TLEventManager::SP->AddEvent(
        TLUIEvent::UIRemoveCanvas,
        [this](const std::string& tag, TLEventArgs args) { onRemoveCanvas(tag, args); }, this);
}

TLUIBaseView* TLUICanvas::viewOf(TLEventArgs args) {
    if (args.empty()) return nullptr;
    // The cast gives null for an object that is not a view, and both handlers then ignore the
    // event.
    return dynamic_cast<TLUIBaseView*>(args[0].AsObject().Get());
}

// Compares instead of subtracting, which could overflow for orders far apart. Orders 5 and 10 give
// -1.
int TLUICanvas::Comparer(const TLUIBaseView& x, const TLUIBaseView& y) {
    return x.Oder() < y.Oder() ? -1 : (x.Oder() > y.Oder() ? 1 : 0);
}

void TLUICanvas::dropDeadViews() {
    std::erase_if(m_Views, [](const engine::Ref<TLUIBaseView>& view) { return !view; });
}

void TLUICanvas::onAddUICanvas(const std::string&, TLEventArgs args) {
    TLUIBaseView* view = viewOf(args);
    if (!view) return;
    view->transform().SetParent(&transform(), false);
    // Has to come before the sort, whose comparison dereferences the handles.
    dropDeadViews();
    const engine::Ref<TLUIBaseView> handle(view);
    // A view announced twice is still listed once.
    if (std::find(m_Views.begin(), m_Views.end(), handle) == m_Views.end()) m_Views.push_back(handle);
    // Stable, so among equal orders the view adopted later lands above the earlier one: adding a
    // second 0 to orders 0, 10 gives 0, new 0, 10.
    std::stable_sort(m_Views.begin(), m_Views.end(),
                     [](const engine::Ref<TLUIBaseView>& a, const engine::Ref<TLUIBaseView>& b) {
                         return Comparer(*a, *b) < 0;
                     });
    for (std::size_t i = 0; i < m_Views.size(); ++i)
        m_Views[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
}

// Taking a view out leaves the others in order, so nothing is sorted again. The view keeps its
// parent; destroying it is left to its controller.
void TLUICanvas::onRemoveCanvas(const std::string&, TLEventArgs args) {
    TLUIBaseView* view = viewOf(args);
    if (!view) return;
    const engine::Ref<TLUIBaseView> handle(view);
    std::erase(m_Views, handle);
}

engine::Canvas* TLUICanvas::Canvas() {
    if (!m_Canvas) m_Canvas = engine::Ref<engine::Canvas>(gameObject().GetComponent<engine::Canvas>());
    return m_Canvas.Get();
}

engine::Camera* TLUICanvas::Camera() {
    engine::Canvas* canvas = Canvas();
    return canvas ? canvas->worldCamera.Get() : nullptr;
}

void TLUICanvas::SetCamera(engine::Camera* camera) {
    engine::Canvas* canvas = Canvas();
    // An unchanged camera also skips the sorting setup below.
    if (!canvas || canvas->worldCamera.Get() == camera) return;
    canvas->worldCamera = engine::Ref<engine::Camera>(camera);
    // A value of 0 counts as a missing layer.
    if (engine::SortingLayers::ValueOf(TLEngineConfig::TLUICanavsSortingLayer) != 0) {
        canvas->sortingLayerName = TLEngineConfig::TLUICanavsSortingLayer;
    } else {
        canvas->sortingLayerName = "Default";
        canvas->sortingOrder = std::numeric_limits<std::int32_t>::max();
    }
}

void TLUICanvas::Register() {
    engine::TypeBuilder<TLUICanvas>("TLUICanvas");
}
