/*
 * Builds the paged achievement screen from the table and the save. Start works out the number of
 * pages, makes each one under the view's content and has fillPage add its cells, then opens the
 * view at m_Page. From then on the view's page-change event drives showPageButtons, until
 * OnDestroy takes the listener off again.
 */
#include "game/achievements/AchievementScene.h"

#include "game/achievements/AchievementItem.h"
#include "game/achievements/AchievementPicture.h"
#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/KHUserDataManager.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLDirector.h"
#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLPageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

// Stands in for an m_Num of zero or less; the same number as the field's default.
constexpr std::int32_t kDefaultPerPage = 12;

} // namespace

void AchievementScene::Start() {
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
    // m_Num comes from content and is the divisor below, so zero must not get past here, and a
    // negative number would become a huge std::size_t.
    if (m_Num <= 0) {
        engine::Log::Warning(gameObject().Name() + ": m_Num " + std::to_string(m_Num) +
                             " cells a page; using " + std::to_string(kDefaultPerPage));
        m_Num = kDefaultPerPage;
    }
    TLPageView* view = m_PageView.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    if (!content) {
        engine::Log::Warning(gameObject().Name() + ": no page view with a content; no achievement is listed");
        return;
    }
    const auto& records = AchievementVoCfgMgr::SP().AchievementVoLists;
    // An empty table only earns a warning: the page count is then 0, the loop does not run, and
    // the view and buttons are still set up.
    if (records.empty())
        engine::Log::Warning(gameObject().Name() +
                             ": Configs/AchievementCfg has no achievements; nothing to list");
    const auto perPage = static_cast<std::size_t>(m_Num);
    // Rounds up, so that a part-filled last page counts: 25 records at 12 a page give 36 / 12 = 3
    // pages, and 24 give 35 / 12 = 2.
    const std::size_t pages = (records.size() + perPage - 1) / perPage;
    m_Items.clear();
    m_Items.reserve(records.size());
    for (std::size_t p = 0; p < pages; ++p) {
        engine::GameObject* page = makePage(content->gameObject(), static_cast<std::int32_t>(p));
        if (!page) break;
        // The index of the page's first record: at 12 a page, p = 2 starts at record 24.
        fillPage(*page, p * perPage);
    }
    view->Init(m_Page);
    view->onPageChange.AddListener(engine::Delegate<void()>::Bind<&AchievementScene::showPageButtons>(this));
    // The listener was added after Init, so the buttons' first state is set by this direct call.
    showPageButtons();
}

void AchievementScene::OnDestroy() {
    // Binds the same method and object as Start did, so that the listener can be matched. A view
    // that outlived this component would otherwise call into a destroyed object.
    if (TLPageView* view = m_PageView.Get())
        view->onPageChange.RemoveListener(
            engine::Delegate<void()>::Bind<&AchievementScene::showPageButtons>(this));
}

// A button at the first or last page would do nothing; like the level book, it is not shown.
void AchievementScene::showPageButtons() {
    const TLPageView* view = m_PageView.Get();
    if (!view) return;
    if (TLButtonScale* pre = m_PreBtn.Get()) pre->gameObject().SetActive(view->HasPrevPage());
    if (TLButtonScale* next = m_NextBtn.Get()) next->gameObject().SetActive(view->HasNextPage());
}

void AchievementScene::ClickBack() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(BackScene);
}

// Named by number from 1, so that scripts and tests can find a page.
engine::GameObject* AchievementScene::makePage(engine::GameObject& content, std::int32_t page) {
    engine::World* world = engine::World::Current();
    // Null without a world or when no page could be made; Start then stops adding pages.
    engine::GameObject* object = world ? world->Instantiate(m_PageTemplate, &content) : nullptr;
    if (object) object->SetName("Page" + std::to_string(page + 1));
    return object;
}

// Cells are named after their achievement's id.
void AchievementScene::fillPage(engine::GameObject& page, std::size_t first) {
    engine::World* world = engine::World::Current();
    const auto& records = AchievementVoCfgMgr::SP().AchievementVoLists;
    const KHUserDataManager& userData = KHUserDataManager::SP();
    // The last page may be short: with 25 records and first = 24, end is 25 and one cell is made.
    const std::size_t end = std::min(records.size(), first + static_cast<std::size_t>(m_Num));
    for (std::size_t i = first; i < end; ++i) {
        engine::GameObject* cell = world ? world->Instantiate(m_ItemTemplate, &page) : nullptr;
        auto* item = cell ? cell->GetComponent<AchievementItem>() : nullptr;
        if (!item) {
            engine::Log::Error("Template '" + m_ItemTemplate +
                               "' has no AchievementItem at its root; no cell made");
            // Destroys the useless object so that it takes no place in the page. The return ends
            // this page only; Start goes on with the next.
            if (cell) world->Destroy(*cell);
            return;
        }
        const AchievementVo& record = *records[i];
        cell->SetName("Achievement" + std::to_string(record.ID));
        const bool unlocked = userData.IsAchievement(record.ID);
        // Locked rows are not checked, as their picture is not shown; a bad path is reported once
        // its achievement is unlocked.
        if (unlocked) AchievementPicture::Check(record);
        item->SetAchievementImage(unlocked ? record.Path : std::string());
        m_Items.emplace_back(item);
    }
}

void AchievementScene::Register() {
    engine::TypeBuilder<AchievementScene>("AchievementScene")
        .Field("m_PageTemplate", &AchievementScene::m_PageTemplate)
        .Field("m_ItemTemplate", &AchievementScene::m_ItemTemplate)
        .Field("m_PageView", &AchievementScene::m_PageView)
        .Field("m_PreBtn", &AchievementScene::m_PreBtn)
        .Field("m_NextBtn", &AchievementScene::m_NextBtn)
        .Field("m_Num", &AchievementScene::m_Num)
        .Method("ClickBack", &AchievementScene::ClickBack);
}
