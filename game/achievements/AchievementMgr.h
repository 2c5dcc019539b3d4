#pragma once

#include "game/core/AchievementVo.h"

#include "framework/core/TLEventEntry.h"
#include "framework/core/TLSingleton.h"

#include <memory>
#include <string>

// Unlocks achievements when the level scripts raise "Achievement", saves each once, and keeps the
// newest unlock for the next pop-up card to announce.
class AchievementMgr : public TLSingleton<AchievementMgr> {
public:
    // Asks every live card to show the pending achievement; carries the id, which cards ignore.
    static constexpr const char* WFAchievement = "WFAchievement";

    // Listens for "Achievement"; once per start-up.
    void Init();
    // [id]: an id already unlocked, or one the table lacks, changes nothing.
    void onAchievement(const std::string& tag, TLEventArgs args);
    // Takes the pending record: it is announced once.
    std::shared_ptr<const AchievementVo> GetAchievementVo();
    void ResetAchievementVo();
    const AchievementVo* PendingAchievement() const { return m_CurAchievementVo.get(); }

private:
    std::shared_ptr<const AchievementVo> m_CurAchievementVo;
};
