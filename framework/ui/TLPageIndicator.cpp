/*
 * Builds a row of dots and keeps the lit one in step with a page view. The position of a dot in
 * m_items is its page number, and painting, placing and tapping all rest on that. A tap goes from
 * the dot's listener through OnPageItemClick to the view's ShowPage; the indicator's own ShowPage
 * only repaints, when the view reports the change. The view should be set before a dot is tapped,
 * since without one taps are ignored.
 */
#include "framework/ui/TLPageIndicator.h"

#include "framework/ui/ITLPage.h"
#include "framework/ui/TLEventTriggerListener.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace {

using ClickCallback = TLEventTriggerListener::VoidDelegate1;

engine::Image* ItemImage(const engine::Ref<engine::GameObject>& item) {
    engine::GameObject* object = item.Get();
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

} // namespace

void TLPageIndicator::SetIPage(ITLPage* page) {
    // ITLPage is cast sideways to the engine object that the reference can hold. A null page
    // clears the view without a warning; a refused one clears it too.
    auto* object = dynamic_cast<engine::Object*>(page);
    if (page && !object)
        engine::Log::Warning("TLPageIndicator on '" + gameObject().Name() +
                             "' takes only a component as its page view");
    m_IPage = engine::Ref<engine::Object>(object);
}

void TLPageIndicator::Build(std::int32_t count) {
    // Both sprites are required; without them the existing dots stay as they are.
    if (!defaultState || !selectedState) return;
    const engine::Vec2 size = defaultState->Size();
    // The dot takes its size from the default sprite: 0.2 by 0.2 gives a dot of 20 by 20.
    m_PageItemWidth = size.x * 100;
    m_PageItemHeight = size.y * 100;
    if (!engine::World::Current()) return; // dots can only be made in a running world
    count = std::max(0, count);
    // Dots that died with an earlier content are dropped before counting what can be reused.
    std::erase_if(m_items, [](const engine::Ref<engine::GameObject>& item) { return !item; });
    // Going from 5 dots to 3 removes the last two here, and the loop then only refreshes the first
    // three.
    RemoveItemsFrom(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // CreateItem appends to m_items, so a new dot lands exactly at index i.
        engine::GameObject& item = static_cast<std::size_t>(i) < m_items.size()
                                       ? *m_items[static_cast<std::size_t>(i)]
                                       : CreateItem();
        // Taken out before being added, so a reused dot holds one subscription and a tap is not
        // handled twice. It also silences old dots once interactive is off.
        ListenToItem(item, false);
        if (interactive) ListenToItem(item, true);
        auto* image = item.GetComponent<engine::Image>();
        // m_prevPage may lie beyond a shorter row; then no dot is lit until ShowPage names a page
        // inside it.
        image->sprite = i == m_prevPage ? selectedState : defaultState;
        image->material = material;
        image->SetVerticesDirty();
        PlaceItem(item, i, count);
    }
}

engine::GameObject& TLPageIndicator::CreateItem() {
    auto object = std::make_unique<engine::GameObject>(kItemName);
    // PlaceItem casts the transform without a check, so it must be a RectTransform.
    object->ReplaceTransform(std::make_unique<engine::RectTransform>());
    object->AddComponent<engine::Image>();
    // The world takes ownership and parents the dot to this object; m_items keeps just a
    // reference.
    engine::GameObject& item = engine::World::Current()->Adopt(std::move(object), &gameObject());
    m_items.emplace_back(&item);
    return item;
}

void TLPageIndicator::PlaceItem(engine::GameObject& item, std::int32_t index, std::int32_t count) {
    auto& rect = static_cast<engine::RectTransform&>(item.transform());
    rect.localScale = {1, 1, 1};
    rect.SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
    // Centres the row on the parent: width 20 and space 10 make a step of 30, so three dots sit at
    // -30, 0 and 30, and a single one at 0.
    const float step = m_PageItemWidth + space;
    rect.SetAnchoredPosition(
        {step * static_cast<float>(index) - step * static_cast<float>(count - 1) * 0.5f, 0});
}

void TLPageIndicator::ShowPage(std::int32_t pageIndex) {
    if (pageIndex == m_prevPage) return;
    SetItemSprite(m_prevPage, defaultState.Get());
    SetItemSprite(pageIndex, selectedState.Get());
    // Kept even when no dot has this index, so a later Build can light it.
    m_prevPage = pageIndex;
}

void TLPageIndicator::SetItemSprite(std::int32_t index, engine::Sprite* sprite) {
    // Lets ShowPage unlight a page whose dot an earlier Build has removed.
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) return;
    if (engine::Image* image = ItemImage(m_items[static_cast<std::size_t>(index)])) {
        image->sprite = engine::Ref<engine::Sprite>(sprite);
        image->SetVerticesDirty();
    }
}

void TLPageIndicator::OnPageItemClick(engine::GameObject& go, engine::PointerEventData&) {
    auto* page = dynamic_cast<ITLPage*>(m_IPage.Get());
    if (!page || engine::Input::TouchCount() > 1) return;
    const auto it =
        std::find_if(m_items.begin(), m_items.end(),
                     [&go](const engine::Ref<engine::GameObject>& item) { return item.Get() == &go; });
    if (it == m_items.end()) return;
    // The third dot asks for page 2. Nothing is repainted here; that waits for the view to call
    // ShowPage on this indicator.
    page->ShowPage(static_cast<int>(it - m_items.begin()));
}

void TLPageIndicator::ListenToItem(engine::GameObject& item, bool listen) {
    // Bound anew on each call: Remove relies on it matching the callback added earlier for the
    // same method and object.
    const auto callback = ClickCallback::Bind<&TLPageIndicator::OnPageItemClick>(this);
    if (listen) {
        TLEventTriggerListener::Get(item).OnClick.Add(callback);
        return;
    }
    // Never adds a listener just to take one out (the dot may be on its way out).
    if (auto* listener = item.GetComponent<TLEventTriggerListener>()) listener->OnClick.Remove(callback);
}

void TLPageIndicator::RemoveItemsFrom(std::size_t first) {
    engine::World* world = engine::World::Current();
    for (std::size_t i = first; i < m_items.size(); ++i) {
        engine::GameObject* item = m_items[i].Get();
        if (!item) continue;
        ListenToItem(*item, false);
        // Out of the row at once, so the remaining dots keep their places in it this frame.
        item->SetActive(false);
        item->SetParent(nullptr);
        if (world) world->Destroy(*item);
    }
    // Only ever shrinks. With 2 dots and first at 5, a bare resize would add three empty
    // references, which Build would then dereference.
    if (first < m_items.size()) m_items.resize(first);
}

void TLPageIndicator::OnDestroy() {
    // The dots may outlive this component; their listeners must not call into it.
    for (const engine::Ref<engine::GameObject>& item : m_items)
        if (engine::GameObject* object = item.Get()) ListenToItem(*object, false);
    m_items.clear();
}

void TLPageIndicator::Register() {
    engine::TypeBuilder<TLPageIndicator>("TLPageIndicator")
        .Field("defaultState", &TLPageIndicator::defaultState)
        .Field("selectedState", &TLPageIndicator::selectedState)
        .Field("interactive", &TLPageIndicator::interactive)
        .Field("space", &TLPageIndicator::space)
        .Field("material", &TLPageIndicator::material);
}
