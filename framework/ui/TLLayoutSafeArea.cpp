/*
 * Polls the screen each frame and turns its safe area into the offsets of a rectangle. Update
 * compares the screen with the values stored last time, and change recomputes the offsets from
 * fresh readings.
 */
#include "framework/ui/TLLayoutSafeArea.h"

#include "framework/core/TLDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {
// Exact on purpose: a not-a-number area never equals anything, so it is retried every pass.
bool SameArea(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool HasNaN(const engine::ScreenRect& r) {
    return std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.width) || std::isnan(r.height);
}
} // namespace

void TLLayoutSafeArea::Awake() {
    m_RectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    if (!m_RectTransform)
        engine::Log::Warning("TLLayoutSafeArea on '" + gameObject().Name() + "' needs a UI rectangle");
}

void TLLayoutSafeArea::Update() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // The size counts too, because the right and top insets are derived from it.
    if (SameArea(safeArea, engine::Screen::SafeArea()) && lastwidth == width && lastheight == height) return;
    lastwidth = width;
    lastheight = height;
    change();
}

void TLLayoutSafeArea::change() {
    const engine::ScreenRect area = engine::Screen::SafeArea();
    // The old offsets stay, and safeArea is left unset so that Update tries again.
    if (HasNaN(area)) return;
    // Stored before the rectangle test, so an object without one does not repeat this every frame.
    safeArea = area;
    engine::RectTransform* rect = m_RectTransform.Get();
    if (!rect) return;
    const float s = TLDirector::SP ? TLDirector::SP->UIScale() : 1.0f;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    rect->SetOffsetMin({area.x * s, area.y * s});
    // The far edges are negative insets: width 1000, area.x 50, area width 900 and scale 0.5 give
    // 25 on the left and -25 on the right.
    rect->SetOffsetMax({-(w - area.x - area.width) * s, -(h - area.y - area.height) * s});
}

void TLLayoutSafeArea::Register() {
    engine::TypeBuilder<TLLayoutSafeArea>("TLLayoutSafeArea");
}
