/*
 * Lists the levels in one container and lets the player pick one. Start hides the banner, builds
 * the sorted list if no earlier scene has, then makes one item per level from the template. The
 * list is static and shared by the scenes of a run, while the items and the selection belong to
 * one scene. Each item is filled with its data and gets onSelectLevel as its handler, which either
 * moves the selection or starts the level.
 */
#include "game/stage/StageScene.h"

#include "game/core/KHUserDataManager.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"
#include "game/stage/StageItem.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

void StageScene::Start() {
    hideBanner();
    // The flag, not an empty list, tells whether the list was built, so a config without levels is
    // not read again.
    if (!m_ListsBuilt) buildLists();
    createItems();
}

void StageScene::onClickHome() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(HomeScene);
}

void StageScene::onSelectLevel(StageItem& item) {
    StageItem* selected = m_SelectedItem.Get();
    engine::Log::Info(std::string("onSelectLevel m_SelectedItem:") + (selected ? "True" : "False"));
    if (selected == &item) {
        engine::Log::Info("onSelectLevel item");
        LevelManager::SP().CreateLevel(item.LevelID());
        return;
    }
    if (selected) {
        engine::Log::Info("onSelectLevel SelectType = 0");
        selected->SetSelectType(StageItem::NotSelected);
    }
    m_SelectedItem = engine::Ref<StageItem>(&item);
    item.SetSelectType(StageItem::Selected);
}

// Gives a three-way result: Order 3 against 7 gives -1, so 3 comes first.
std::int32_t StageScene::Comparer(const LevelVo& x, const LevelVo& y) {
    return x.Order < y.Order ? -1 : x.Order > y.Order ? 1 : 0;
}

void StageScene::ResetLists() {
    m_Lists.clear();
    m_ListsBuilt = false;
}

// No banner covers the list.
void StageScene::hideBanner() {
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
}

void StageScene::buildLists() {
    m_Lists.clear();
    for (const auto& [id, level] : LevelVoCfgMgr::SP().ItemTable())
        m_Lists.push_back(level);
    // Stable, so levels with equal Order keep the order in which ItemTable gives them.
    std::stable_sort(m_Lists.begin(), m_Lists.end(),
                     [](const auto& x, const auto& y) { return Comparer(*x, *y) < 0; });
    m_ListsBuilt = true;
}

void StageScene::createItems() {
    engine::GameObject* box = m_Box.Get();
    if (!box) {
        engine::Log::Error("StageScene on '" + gameObject().Name() + "' has no m_Box; no level is listed");
        return;
    }
    const KHUserDataManager& userData = KHUserDataManager::SP();
    for (std::size_t i = 0; i < m_Lists.size(); ++i) {
        StageItem* item = createItem(*box);
        // One failure ends the loop, since a template without a StageItem would log the same error
        // again for each remaining level.
        if (!item) return;
        const LevelVo& level = *m_Lists[i];
        const auto record = userData.GetLevelData(level.ID);
        item->InitData(level.ID, static_cast<std::int32_t>(i + 1), record ? record->Type : StageItem::Locked);
        item->OnSelectedHanld = StageItem::ItemHandler::Bind<&StageScene::onSelectLevel>(this);
        m_Items.emplace_back(item);
    }
}

// Built under the box, so the item keeps the template's local layout.
StageItem* StageScene::createItem(engine::GameObject& box) {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->Instantiate(m_ItemPrefab, &box) : nullptr;
    if (!object) return nullptr;
    // StageItem is abstract, so this finds one of its kinds, such as NumStageItem.
    if (auto* item = object->GetComponent<StageItem>()) return item;
    engine::Log::Error("Template '" + m_ItemPrefab + "' has no StageItem at its root; no level is listed");
    // Removes the useless copy, which would otherwise stay in the box.
    world->Destroy(*object);
    return nullptr;
}

void StageScene::Register() {
    engine::TypeBuilder<StageScene>("StageScene")
        .Field("m_ItemPrefab", &StageScene::m_ItemPrefab)
        .Field("m_Box", &StageScene::m_Box)
        .Method("onClickHome", &StageScene::onClickHome);
}
