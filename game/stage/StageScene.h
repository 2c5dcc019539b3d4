#pragma once

#include "game/core/LevelVo.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class StageItem;

// The flat level selection: one item per level, made from a template at run time. The first
// tap selects an item, a second tap on the same item starts its level.
class StageScene : public engine::Component {
public:
    static constexpr const char* HomeScene = "Welcome";

    // Every level by ascending Order, built by the first StageScene of the run and kept.
    static inline std::vector<std::shared_ptr<const LevelVo>> m_Lists;
    static inline bool m_ListsBuilt = false;

    // Resource path of the item template; its root carries a StageItem.
    std::string m_ItemPrefab;
    // The layout container that receives the items.
    engine::Ref<engine::GameObject> m_Box;

    void Start() override;

    void onClickHome();
    void onSelectLevel(StageItem& item);
    static std::int32_t Comparer(const LevelVo& x, const LevelVo& y);

    StageItem* SelectedItem() const { return m_SelectedItem.Get(); }
    const std::vector<engine::Ref<StageItem>>& Items() const { return m_Items; }

    // Forgets the kept list, so the next StageScene builds it again (tests).
    static void ResetLists();

    static void Register();

private:
    static void hideBanner();
    static void buildLists();
    void createItems();
    StageItem* createItem(engine::GameObject& box);

    engine::Ref<StageItem> m_SelectedItem;
    std::vector<engine::Ref<StageItem>> m_Items;
};
