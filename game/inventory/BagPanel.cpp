/*
 * Serves the bag's controller with a parent for item views and a one-frame delay, and fits the
 * scroll content to its items after each update. m_waiting is set while a delay is pending, which
 * keeps it to one at a time.
 */
#include "game/inventory/BagPanel.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

engine::GameObject* BagPanel::ItemParent() const {
    const engine::ScrollRect* scroll = ScrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? &content->gameObject() : nullptr;
}

bool BagPanel::AfterOneFrame(engine::Delegate<void()> then) {
    // A view that is inactive also gets false, and then nothing is pending and the callback does
    // not run.
    if (m_waiting || !IsActiveAndEnabled()) return false;
    m_waiting = true;
    StartRoutine(waitOneFrame(then), "AfterOneFrame");
    return true;
}

engine::Routine BagPanel::waitOneFrame(engine::Delegate<void()> then) {
    co_await engine::Wait::NextFrame();
    // Cleared before the callback, which may itself lead to a new AfterOneFrame request; with the
    // flag still set that request would be refused.
    m_waiting = false;
    then();
}

void BagPanel::LateUpdate() {
    engine::ScrollRect* scroll = ScrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    engine::RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    if (!content || !view) return;
    const auto* row = content->gameObject().GetComponent<engine::HorizontalLayoutGroup>();
    const float spacing = row ? row->spacing : 0;
    // The width is padding, item widths and the gaps between them: three items of 100 with spacing
    // 10 and padding 20 in all give 20 + 300 + 20 = 340. In a view 500 wide the result is 500.
    float width = row ? static_cast<float>(row->padding.horizontal()) : 0;
    int shown = 0;
    for (const auto& child : content->gameObject().Children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&child->transform());
        // Switched-off items, such as one whose last piece is being dragged, take no room.
        if (!child->ActiveSelf() || !rect) continue;
        width += rect->sizeDelta.x;
        ++shown;
    }
    width += spacing * static_cast<float>(std::max(0, shown - 1));
    // Never narrower than the view: a short row stays where the layout puts it.
    width = std::max(width, view->rect().width);
    if (content->sizeDelta.x != width) content->SetSizeDelta({width, content->sizeDelta.y});
}

void BagPanel::Register() {
    engine::TypeBuilder<BagPanel>("BagPanel", "TLUIBaseView")
        .Field("BagItemPrefab", &BagPanel::BagItemPrefab)
        .Field("ScrollView", &BagPanel::ScrollView);
}
