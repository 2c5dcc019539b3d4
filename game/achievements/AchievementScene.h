#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class AchievementItem;
class TLButtonScale;
class TLPageView;

// The achievement screen: every achievement of the table in id order, m_Num cells a page in a
// paged view, a picture for each unlocked one and the placeholder for the others. Built once when
// the screen starts; it reads the save and changes nothing. The page buttons show only where
// there is a page to turn to.
class AchievementScene : public engine::Component {
public:
    static constexpr const char* BackScene = "StageScene";

    // The page to open; nothing changes it.
    static inline std::int32_t m_Page = 0;

    // Resource paths of the page template (a grid under a rectangle) and the cell template (its
    // root carries an AchievementItem).
    std::string m_PageTemplate;
    std::string m_ItemTemplate;
    engine::Ref<TLPageView> m_PageView;
    engine::Ref<TLButtonScale> m_PreBtn;
    engine::Ref<TLButtonScale> m_NextBtn;
    std::int32_t m_Num = 12;

    void Start() override;
    void OnDestroy() override;
    void ClickBack();

    const std::vector<engine::Ref<AchievementItem>>& Items() const { return m_Items; }

    static void Register();

private:
    engine::GameObject* makePage(engine::GameObject& content, std::int32_t page);
    void fillPage(engine::GameObject& page, std::size_t first);
    void showPageButtons();

    std::vector<engine::Ref<AchievementItem>> m_Items;
};
