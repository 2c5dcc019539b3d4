/*
 * Fills a book of ready-made pages with levels and turns those pages. Awake counts the pages and
 * works out the bookmarks a page, storing both in DVInstance; Start needs them to show the opening
 * page and then to map bookmarks to levels. Page changes here go through CurPage, which redraws
 * the buttons, page mark and scroll position together. A tapped bookmark comes back through
 * onSelectLevel, which starts the level and notes the choice.
 */
#include "game/stage/PagedStageScene.h"

#include "game/core/DVInstance.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/level/LevelManager.h"
#include "game/stage/Bookmark.h"
#include "game/stage/CardStageScene.h"
#include "game/stage/DVStageScene.h"

#include "sdk/KHADSManager.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <string>

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void LoadScene(const char* name) {
    if (TLDirector::SP) TLDirector::SP->LoadScene(name);
}

} // namespace

// XGPage holds the number of pages, not the page shown, which is m_CurPage.
template <class D> std::int32_t PagedStageScene<D>::page() {
    return DVInstance::SP().XGPage;
}

// XGCurPage holds the bookmarks a page, the step from one page's first level to the next page's.
template <class D> std::int32_t PagedStageScene<D>::pageCount() {
    return DVInstance::SP().XGCurPage;
}

// Stores the value unclamped. DVInstance's m_count is not updated here, so a page turn does not by
// itself change where the next Start opens.
template <class D> void PagedStageScene<D>::CurPage(std::int32_t value) {
    m_CurPage = value;
    onUpdatePageBtn();
}

// Both counts must be stored before OnCreated and Start run, since page() and pageCount() read
// them. A missing m_content counts as 0 pages.
template <class D> void PagedStageScene<D>::Awake() {
    const engine::RectTransform* content = m_content.Get();
    const std::int32_t pages = content ? content->ChildCount() : 0;
    DVInstance::SP().XGPage = pages;
    DVInstance::SP().XGCurPage = GetPageBookmarkCount(pages);
    Self().OnCreated();
}

template <class D> void PagedStageScene<D>::Start() {
    // m_count counts from 0 and pages from 1: an m_count of 2 opens page 3.
    CurPage(DVInstance::SP().m_count + 1);
    // No banner covers the book.
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
    m_Lists = LevelVoCfgMgr::SP().LevelVoLists;
    m_Item.clear();
    m_Item.reserve(m_Lists.size());
    fillBookmarks();
}

template <class D> void PagedStageScene<D>::ClickHome() {
    LoadScene(HomeScene);
}

template <class D> void PagedStageScene<D>::ClickAchBtn() {
    LoadScene(AchievementSceneName);
}

// The buttons are hidden at the ends, so neither goes past them.
template <class D> void PagedStageScene<D>::ClickNextStage() {
    CurPage(m_CurPage + 1);
    playTurn();
}

template <class D> void PagedStageScene<D>::ClickPreStage() {
    CurPage(m_CurPage - 1);
    playTurn();
}

template <class D> void PagedStageScene<D>::onSelectLevel(StageItem& item) {
    m_SelectedItem = engine::Ref<StageItem>(&item);
    LevelManager::SP().CreateLevel(item.LevelID());
    select(item);
}

template <class D> void PagedStageScene<D>::ChangeMSelectedItem(StageItem& item) {
    m_SelectedItem = engine::Ref<StageItem>(&item);
    select(item);
}

template <class D> void PagedStageScene<D>::select(StageItem& item) {
    item.SetSelectType(StageItem::Selected);
    // m_CurLevel is the item's place in m_Item, from 0; an item that is not in the list leaves it
    // as it was.
    const auto it = std::find(m_Item.begin(), m_Item.end(), engine::Ref<StageItem>(&item));
    if (it != m_Item.end()) m_CurLevel = static_cast<std::int32_t>(it - m_Item.begin());
}

// A book without pages still takes one bookmark a page when there are levels.
template <class D> std::int32_t PagedStageScene<D>::GetPageBookmarkCount(std::int32_t pages) const {
    const std::int32_t levels = levelCount();
    // With 10 levels on 3 pages the result is 3 + 1 = 4 bookmarks a page; with 9 levels it is 3.
    // The check for no pages also prevents a division by zero.
    if (pages <= 0) return levels > 0 ? 1 : 0;
    return levels / pages + (levels % pages != 0 ? 1 : 0);
}

template <class D> void PagedStageScene<D>::onUpdatePageBtn() {
    Show(Self().PrevButton(), m_CurPage != 1);
    Show(Self().NextButton(), m_CurPage < page());
    Self().ShowPageMarks(m_CurPage);
    const std::int32_t pages = page();
    // Spreads the pages evenly over 0 to 1: page 2 of 3 gives 1 / 2 = 0.5. A single page would
    // make the divisor 0, so it gets 0 directly. The clamp catches a page past the end: page 5 of
    // 3 gives 2, cut to 1.
    const float position = m_CurPage == 1 || pages <= 1
                               ? 0.0f
                               : static_cast<float>(m_CurPage - 1) / static_cast<float>(pages - 1);
    setScrollPosition(std::clamp(position, 0.0f, 1.0f));
}

template <class D> std::int32_t PagedStageScene<D>::levelCount() const {
    return static_cast<std::int32_t>(LevelVoCfgMgr::SP().LevelVoLists.size());
}

// Page by page, bookmark by bookmark: the level of bookmark j on page p is the level at j + p x
// pageCount. A child that is no bookmark ends its page; a bookmark past the last level ends the
// filling, and the rest keep their authored look and take no taps.
template <class D> void PagedStageScene<D>::fillBookmarks() {
    engine::RectTransform* content = m_content.Get();
    if (!content) {
        engine::Log::Warning(gameObject().Name() + ": the book has no m_content; no level is listed");
        return;
    }
    const KHUserDataManager& userData = KHUserDataManager::SP();
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    const auto perPage = static_cast<std::size_t>(std::max(pageCount(), 0));
    std::size_t bookmarks = 0;
    bool full = false;
    for (int p = 0; p < content->ChildCount(); ++p) {
        const engine::Transform& pageObject = *content->GetChild(p);
        for (int j = 0; j < pageObject.ChildCount(); ++j) {
            auto* bookmark = pageObject.GetChild(j)->gameObject().GetComponent<Bookmark>();
            if (!bookmark) break;
            ++bookmarks;
            // With 4 bookmarks a page, bookmark 1 on page 2, both from 0, gets index 1 + 2 x 4 =
            // 9, shown as level number 10.
            const std::size_t index = static_cast<std::size_t>(j) + static_cast<std::size_t>(p) * perPage;
            if (full || index >= m_Lists.size()) {
                // Filling does not resume after this, but the loop goes on so that the unused
                // bookmarks are counted for the warning.
                full = true;
                continue;
            }
            const LevelVo& level = *m_Lists[index];
            // A level the player has no record of counts as locked.
            const auto record = userData.GetLevelData(level.ID);
            bookmark->InitData(level.ID, static_cast<std::int32_t>(index + 1),
                               record ? record->Type : StageItem::Locked);
            // Named through D, so a screen that declares its own onSelectLevel would have that one
            // bound.
            bookmark->OnSelectedHanld = StageItem::ItemHandler::template Bind<&D::onSelectLevel>(&Self());
            bookmark->OnChangeNowItem =
                StageItem::ItemHandler::template Bind<&D::ChangeMSelectedItem>(&Self());
            m_Item.emplace_back(bookmark);
        }
    }
    warnAboutUnlisted(m_Item.size(), bookmarks);
}

template <class D>
void PagedStageScene<D>::warnAboutUnlisted(std::size_t filled, std::size_t bookmarks) const {
    // With 12 bookmarks found and 10 filled, 2 are reported as having no level. An empty config
    // returns early with its own message instead.
    const std::string book = gameObject().Name();
    const std::string levels = std::to_string(m_Lists.size());
    if (m_Lists.empty()) {
        engine::Log::Warning(book + ": Configs/LevelCfg has no levels; the book is empty");
        return;
    }
    if (bookmarks > filled)
        engine::Log::Warning(book + ": " + std::to_string(bookmarks - filled) +
                             " bookmarks have no level in Configs/LevelCfg (" + levels +
                             " levels); they keep their look and take no taps");
    if (m_Lists.size() > filled)
        engine::Log::Warning(book + ": " + std::to_string(m_Lists.size() - filled) + " of the " + levels +
                             " levels have no bookmark in the book's pages; they cannot be chosen here");
}

template <class D> void PagedStageScene<D>::setScrollPosition(float value) {
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll) return;
    if (engine::Scrollbar* bar = scroll->horizontalScrollbar.Get())
        bar->SetValue(value);
    else
        scroll->SetHorizontalNormalizedPosition(value);
}

template <class D> void PagedStageScene<D>::playTurn() const {
    if (m_TurnAudio && TLAudioManager::SP) TLAudioManager::SP->PlaySound(m_TurnAudio, false);
}

template <class D> void PagedStageScene<D>::RegisterShared(engine::TypeBuilder<D>& type) {
    type.Field("m_ScrollRect", &D::m_ScrollRect)
        .Field("m_content", &D::m_content)
        .Field("m_TurnAudio", &D::m_TurnAudio)
        .Method("ClickHome", &D::ClickHome)
        .Method("ClickAchBtn", &D::ClickAchBtn)
        .Method("ClickNextStage", &D::ClickNextStage)
        .Method("ClickPreStage", &D::ClickPreStage);
}

// The template's bodies are in this .cpp, so a new paged screen needs its own line here or it will
// not link.
template class PagedStageScene<CardStageScene>;
template class PagedStageScene<DVStageScene>;
