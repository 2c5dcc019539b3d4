#pragma once

#include "../LaunchTestSupport.h"

#include "game/core/KHEvent.h"
#include "game/core/KHExecuteTag.h"
#include "game/core/KHUIConfig.h"
#include "game/level/LevelManager.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLEventManager.h"
#include "framework/core/TLExecuteMgr.h"
#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIEvent.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Variant.h"

#include <string>
#include <vector>

namespace panel_test {

// The shipped game with its panels, entered in a level. Rewarded videos end only when the test
// says how (Video), as a player watching or closing them would.
class PanelTest : public launch_test::GameBoot {
protected:
    void SetUp() override {
        GameBoot::SetUp();
        Frames(2); // a first run: Boot, then the opening level with its guide
    }

    void Play(const std::string& levelID) {
        LevelManager::SP().CreateLevel(levelID);
        Frames(2);
    }
    static void Raise(const char* tag, std::vector<engine::Variant> args = {}) {
        TLEventManager::SP->ExecuteEvent(tag, args);
    }
    // What the level's own win or lose action raises, in its order.
    static void Outcome(bool won) {
        Raise(KHEvent::GameTouchBan, {engine::Variant(false)});
        if (won) Raise(KHEvent::LevelWin);
        Raise(TLUIEvent::UIShow,
              {engine::Variant(won ? KHUIConfig::GameWinPanel : KHUIConfig::GameLosePanel)});
        Raise(KHEvent::GameOver);
    }
    static void Show(std::int32_t uiID) { Raise(TLUIEvent::UIShow, {engine::Variant(uiID)}); }
    // The end of the rewarded video now playing.
    static void Video(bool granted) {
        Raise(KHADSManager::RewardedVideoOver_ADS, {engine::Variant(granted)});
    }

    template <class TCtrl> static TCtrl& Ctrl(std::int32_t uiID) {
        auto* ctrl = dynamic_cast<TCtrl*>(TLUIMananger::SP().GetUICtrl(uiID));
        EXPECT_NE(ctrl, nullptr) << "panel " << uiID;
        return *ctrl;
    }
    // The panel is on screen: its view shown and active.
    static bool OnScreen(std::int32_t uiID) {
        const TLUIBaseCtrl* ctrl = TLUIMananger::SP().GetUICtrl(uiID);
        return ctrl && ctrl->IsViewShown();
    }
    static bool SaveRequested() { return TLExecuteMgr::SP().IsPending(KHExecuteTag::SaveUserData); }
    // The calls to the ads service since the last look.
    std::vector<std::string> AdCalls() {
        std::vector<std::string> calls = ads_->calls;
        ads_->calls.clear();
        return calls;
    }
};

inline bool Active(const engine::Component* component) {
    return component && component->gameObject().ActiveInHierarchy();
}

} // namespace panel_test
