/*
 * Turns an "Achievement" event into a saved unlock and a pending record for a card. Init
 * subscribes onAchievement, which checks the id, saves it and keeps a clone of the table row;
 * GetAchievementVo hands that clone out. There is one pending slot, so a second unlock before a
 * card asks replaces the first.
 */
#include "game/achievements/AchievementMgr.h"

#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/KHEvent.h"
#include "game/core/KHUserDataManager.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/Log.h"

void AchievementMgr::Init() {
    // Nothing is subscribed without an event manager, so it has to exist before Init runs.
    if (!TLEventManager::SP) return;
    TLEventManager::SP->AddEvent(
        KHEvent::Achievement, [this](const std::string& tag, TLEventArgs args) { onAchievement(tag, args); },
        this);
}

// An id outside the table is refused before anything is saved: a save holding it would list an
// achievement no screen can show.
void AchievementMgr::onAchievement(const std::string& tag, TLEventArgs args) {
    if (args.empty() || args[0].GetKind() != engine::Variant::Kind::Int) {
        engine::Log::Warning("AchievementMgr: \"" + tag + "\" without an achievement id; nothing unlocked");
        return;
    }
    const std::int32_t id = args[0].AsInt();
    KHUserDataManager& userData = KHUserDataManager::SP();
    // Leaves the pending record as it is, so raising the same id again does not announce it twice.
    if (userData.IsAchievement(id)) return;
    const auto record = AchievementVoCfgMgr::SP().GetConfig(id);
    if (!record) {
        engine::Log::Warning("AchievementMgr: no achievement " + std::to_string(id) +
                             " in Configs/AchievementCfg; nothing unlocked");
        return;
    }
    userData.SetAchievement(id);
    m_CurAchievementVo = record->Clone();
}

std::shared_ptr<const AchievementVo> AchievementMgr::GetAchievementVo() {
    // Returns the record and empties the slot in one step; the next call gets null until another
    // unlock.
    return std::exchange(m_CurAchievementVo, nullptr);
}

void AchievementMgr::ResetAchievementVo() {
    m_CurAchievementVo.reset();
}
