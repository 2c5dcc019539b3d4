#pragma once

#include "framework/core/TLEventEntry.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

class KHStageTransitionBase;

// The root component of every level scene: shows the HUD, sets up the stage transition, shows
// the guide panel once per install and the banner, and tears the level down after "GameOver".
class LevelScene : public engine::Component {
public:
    // Authored in the scene; stages are numbered from 1.
    std::int32_t m_TotalStage = 1;
    // The stage shown first, then the current stage.
    std::int32_t m_CurStage = 1;

    KHStageTransitionBase* Transition() const { return m_Transition.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Register();

protected:
    void showGameUI();
    void subscribeGameOver();
    void subscribeChangeStage();
    void setUpTransition();
    void showGuideOnce();

private:
    void onChangeStage(const std::string& tag, TLEventArgs args);
    void onGameOver(const std::string& tag, TLEventArgs args);
    engine::Routine tearDownNextFrame();

    engine::Ref<KHStageTransitionBase> m_Transition;
    bool m_tearDownStarted = false;
};
