#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

class ITLPage;

// A centred row of page dots under its object: one lit for the current page. Tapping a dot
// shows its page on the view set as iPage.
class TLPageIndicator : public engine::Component {
public:
    static constexpr const char* kItemName = "PageItem";

    engine::Ref<engine::Sprite> defaultState;
    engine::Ref<engine::Sprite> selectedState;
    bool interactive = true;
    float space = 0;
    float m_PageItemWidth = 0;
    float m_PageItemHeight = 0;
    engine::Ref<engine::Material> material;

    // The view that dot taps drive. It must be a component; anything else is refused.
    void SetIPage(ITLPage* page);
    std::int32_t prevPage() const { return m_prevPage; }
    // The dots in row order, for the views and tests that need to reach one.
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return m_items; }

    // Lays out `count` dots, reusing the ones an earlier build made and removing the rest.
    void Build(std::int32_t count);
    void ShowPage(std::int32_t pageIndex);
    void OnPageItemClick(engine::GameObject& go, engine::PointerEventData& eventData);

    void OnDestroy() override;

    static void Register();

private:
    engine::GameObject& CreateItem();
    void PlaceItem(engine::GameObject& item, std::int32_t index, std::int32_t count);
    void SetItemSprite(std::int32_t index, engine::Sprite* sprite);
    void ListenToItem(engine::GameObject& item, bool listen);
    void RemoveItemsFrom(std::size_t first);

    std::int32_t m_prevPage = 0;
    engine::Ref<engine::Object> m_IPage;
    std::vector<engine::Ref<engine::GameObject>> m_items;
};
