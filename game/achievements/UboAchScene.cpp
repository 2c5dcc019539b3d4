/*
 * Fills the per-level screen, whose rows already stand under m_Content, with cells made from a
 * template. InitCellMap collects the level numbers from the table into m_CellMap, then makes two
 * passes: fillRow creates a level's cells and UpdateAchievement sets their pictures from the save.
 * A cell and its record are paired by position alone, so both passes must walk the level's group
 * in the same order.
 */
#include "game/achievements/UboAchScene.h"

#include "game/achievements/AchievementItem.h"
#include "game/achievements/AchievementPicture.h"
#include "game/achievements/DVAchievementLevel.h"
#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/LevelToInt.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Pads to two digits: 7 gives "07" and 12 gives "12".
std::string LevelLabel(std::int32_t level) {
    return (level <= 9 ? "0" : "") + std::to_string(level);
}

// The key for GetGroup: 7 gives "s7", the reverse of LevelToInt's reading of a record's Level.
std::string LevelID(std::int32_t level) {
    return "s" + std::to_string(level);
}

} // namespace

void UboAchScene::Start() {
    KHADSManager::HideBanner(KHADSManager::BannerAdsID);
    // fillRow appends to a level's cells, so the map has to start empty.
    m_CellMap.clear();
    InitCellMap();
}

void UboAchScene::InitCellMap() {
    std::unordered_map<std::int32_t, std::vector<engine::Ref<AchievementItem>>> levels;
    for (const auto& record : AchievementVoCfgMgr::SP().AchievementVoLists) {
        const std::int32_t level = LevelToInt::onLevelToInt(record->Level);
        if (level <= 0) {
            engine::Log::Warning(gameObject().Name() + ": achievement " + std::to_string(record->ID) +
                                 " names level '" + record->Level +
                                 "', which is not 's' and a number; it is not listed");
            continue;
        }
        // Indexing alone makes the level's entry, with no cells yet; later records of the same
        // level find it there and change nothing.
        levels[level];
    }
    DictonarySort(levels, m_CellMap);
    // fillRow writes to m_CellMap while this loop walks it. That works because the level's key is
    // already there: its vector grows, but the map gains no entry.
    for (const auto& [level, cells] : m_CellMap)
        fillRow(level);
    for (const auto& [level, cells] : m_CellMap)
        UpdateAchievement(level);
}

void UboAchScene::DictonarySort(
    const std::unordered_map<std::int32_t, std::vector<engine::Ref<AchievementItem>>>& dic, CellMap& refDic) {
    // std::map sorts by key as it takes the pairs in; whatever refDic held before is replaced.
    refDic = CellMap(dic.begin(), dic.end());
}

std::int32_t UboAchScene::UpdateAchievement(std::int32_t levelID) {
    const auto* group = AchievementVoCfgMgr::SP().GetGroup(LevelID(levelID));
    const auto cells = m_CellMap.find(levelID);
    if (!group || cells == m_CellMap.end()) return 0;
    const KHUserDataManager& userData = KHUserDataManager::SP();
    std::int32_t unlocked = 0;
    // Both bounds count: a level whose row is missing, or whose template failed, has fewer cells
    // than records.
    for (std::size_t i = 0; i < cells->second.size() && i < group->size(); ++i) {
        AchievementItem* cell = cells->second[i].Get();
        if (!cell) continue;
        const AchievementVo& record = *(*group)[i];
        const bool shown = userData.IsAchievement(record.ID);
        if (shown) AchievementPicture::Check(record);
        cell->SetAchievementImage(shown ? record.Path : std::string());
        unlocked += shown ? 1 : 0;
    }
    return unlocked;
}

void UboAchScene::ClickBack() {
    if (TLDirector::SP) TLDirector::SP->LoadScene(BackScene);
}

engine::RectTransform* UboAchScene::row(std::int32_t level) const {
    const engine::RectTransform* content = m_Content.Get();
    // Level 1 is child 0, so with 30 children the levels 1 to 30 have a row and 31 gives null.
    if (!content || level < 1 || level > content->ChildCount()) return nullptr;
    return dynamic_cast<engine::RectTransform*>(content->GetChild(level - 1));
}

void UboAchScene::fillRow(std::int32_t level) {
    const auto* group = AchievementVoCfgMgr::SP().GetGroup(LevelID(level));
    if (!group || group->empty()) return;
    engine::RectTransform* levelRow = row(level);
    // The cell box is the row's second child, index 1, so a row with fewer than two children has
    // none.
    engine::Transform* box = levelRow && levelRow->ChildCount() > 1 ? levelRow->GetChild(1) : nullptr;
    if (!box) {
        engine::Log::Warning(gameObject().Name() + ": no row with a cell box for level " +
                             std::to_string(level) + " under m_Content; its achievements are not listed");
        return;
    }
    // The label is optional; a row without one still gets its cells.
    if (auto* label = levelRow->gameObject().GetComponent<DVAchievementLevel>())
        if (engine::Text* text = label->m_text.Get()) text->SetText(LevelLabel(level));
    engine::World* world = engine::World::Current();
    auto& cells = m_CellMap[level];
    for (const auto& record : *group) {
        engine::GameObject* cell = world ? world->Instantiate(LevelAchievement, &box->gameObject()) : nullptr;
        auto* item = cell ? cell->GetComponent<AchievementItem>() : nullptr;
        if (!item) {
            engine::Log::Error("Template '" + LevelAchievement +
                               "' has no AchievementItem at its root; no cell made");
            if (cell) world->Destroy(*cell);
            // The same template serves the whole row, so the first failure ends it. Cells made
            // before it stay listed and keep their positions.
            return;
        }
        cell->SetName("Achievement" + std::to_string(record->ID));
        // Added in group order, so that UpdateAchievement can pair cell i with record i.
        cells.emplace_back(item);
    }
}

void UboAchScene::Register() {
    engine::TypeBuilder<UboAchScene>("UboAchScene")
        .Field("m_Content", &UboAchScene::m_Content)
        .Field("LevelAchievement", &UboAchScene::LevelAchievement)
        .Method("ClickBack", &UboAchScene::ClickBack);
}
