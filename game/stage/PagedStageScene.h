#pragma once

#include "game/core/LevelVo.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/TypeBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

class StageItem;

// The level book that the two paged selection screens share: pages side by side in a horizontal
// scroll view, each holding its bookmarks, filled with the levels in order; a tap on an open
// bookmark starts its level at once. The paging numbers live in DVInstance, so the outcome
// panels can choose the page shown when the player comes back. `Derived` is the screen itself:
// it has its own page and level statics and says how its buttons and page marks look
// (PrevButton, NextButton, ShowPageMarks).
template <class Derived> class PagedStageScene : public engine::Component {
public:
    static constexpr const char* HomeScene = "Welcome";
    static constexpr const char* AchievementSceneName = "AchievementScene";

    // Index in the bookmark list of the last level chosen; kept for the run.
    static inline std::int32_t m_CurLevel = 0;
    // The page shown, from 1.
    static inline std::int32_t m_CurPage = 1;

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    // The scroll view's content: one child per page, each page's bookmarks its children.
    engine::Ref<engine::RectTransform> m_content;
    // Played on a page turn; optional.
    engine::Ref<engine::AudioClip> m_TurnAudio;

    // Pages in the book, and bookmarks a page, as the book was last built.
    static std::int32_t page();
    static std::int32_t pageCount();
    std::int32_t CurPage() const { return m_CurPage; }
    // Shows that page.
    void CurPage(std::int32_t value);

    void Awake() override;
    void Start() override;

    void ClickHome();
    void ClickAchBtn();
    void ClickNextStage();
    void ClickPreStage();
    void onSelectLevel(StageItem& item);
    void ChangeMSelectedItem(StageItem& item);
    // The levels divided among `pages`, rounded up.
    std::int32_t GetPageBookmarkCount(std::int32_t pages) const;
    // Buttons, page marks and the scroll position for the current page.
    void onUpdatePageBtn();

    StageItem* SelectedItem() const { return m_SelectedItem.Get(); }
    // The filled bookmarks, in fill order.
    const std::vector<engine::Ref<StageItem>>& Items() const { return m_Item; }

protected:
    static void RegisterShared(engine::TypeBuilder<Derived>& type);

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    std::int32_t levelCount() const;
    void fillBookmarks();
    void warnAboutUnlisted(std::size_t filled, std::size_t bookmarks) const;
    void setScrollPosition(float value);
    void select(StageItem& item);
    void playTurn() const;

    std::vector<std::shared_ptr<const LevelVo>> m_Lists;
    engine::Ref<StageItem> m_SelectedItem;
    std::vector<engine::Ref<StageItem>> m_Item;
};
