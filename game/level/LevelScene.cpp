/*
 * Runs a level scene from start to tear-down. Awake adds the hotspot help, asks for the HUD and
 * listens for "GameOver"; Start listens for "ChangeStage", prepares the transition and shows the
 * guide and banner. Stage requests are turned into a target number and handed to the transition,
 * whose answer becomes the current stage. "GameOver" starts a routine that destroys the scene's
 * root objects one frame later.
 */
#include "game/level/LevelScene.h"

#include "game/level/HotspotReveal.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/level/KHStageTransitionBase.h"
#include "game/level/KHStageTransitionDefault.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIEvent.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

#include <array>
#include <vector>

namespace {

constexpr const char* MainCameraTag = "MainCamera";

void RaisePanelEvent(const char* tag, std::int32_t uiID) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(uiID)};
    TLEventManager::SP->ExecuteEvent(tag, args);
}

} // namespace

void LevelScene::Awake() {
    gameObject().AddComponent<HotspotReveal>();
    showGameUI();
    subscribeGameOver();
}

void LevelScene::Start() {
    subscribeChangeStage();
    setUpTransition();
    showGuideOnce();
    KHADSManager::ShowBanner(KHADSManager::BannerAdsID);
}

void LevelScene::showGameUI() {
    RaisePanelEvent(TLUIEvent::UIShow, KHUIConfig::GameUI);
}

void LevelScene::subscribeGameOver() {
    if (TLEventManager::SP)
        TLEventManager::SP->AddEvent(
            KHEvent::GameOver, [this](const std::string& tag, TLEventArgs args) { onGameOver(tag, args); },
            this);
}

void LevelScene::subscribeChangeStage() {
    // A level with a single stage has nothing to change to, so it does not listen.
    if (m_TotalStage > 1 && TLEventManager::SP)
        TLEventManager::SP->AddEvent(
            KHEvent::ChangeStage,
            [this](const std::string& tag, TLEventArgs args) { onChangeStage(tag, args); }, this);
}

void LevelScene::OnDestroy() {
    RaisePanelEvent(TLUIEvent::UIDestory, KHUIConfig::GameUI);
    // Both listeners capture this, so they must be removed before the component is gone; otherwise
    // a later event would call into a destroyed object.
    if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(this);
}

void LevelScene::setUpTransition() {
    KHStageTransitionBase* transition = gameObject().GetComponent<KHStageTransitionBase>();
    // A transition component authored on the object wins; the default one is only added when there
    // is none.
    if (!transition) transition = gameObject().AddComponent<KHStageTransitionDefault>();
    m_Transition = engine::Ref<KHStageTransitionBase>(transition);
    transition->Init(m_CurStage, m_TotalStage);
    // The transition may have clamped an authored stage that lies outside the level.
    m_CurStage = transition->CurStage();
}

// The guide counts as seen only once its panel is on screen: a content without the panel (or
// whose template fails) must not cost the player the guide for good.
void LevelScene::showGuideOnce() {
    KHUserDataManager& user = KHUserDataManager::SP();
    if (user.IsGuide()) return;
    RaisePanelEvent(TLUIEvent::UIShow, KHUIConfig::GuidePanel);
    // The view is checked right after the event, so only a panel shown by then counts. Otherwise
    // the flag stays unset and the guide is tried again the next time a level scene starts.
    const TLUIBaseCtrl* guide = TLUIMananger::SP().GetUICtrl(KHUIConfig::GuidePanel);
    if (guide && guide->IsViewShown()) user.SetIsGuide(true);
}

void LevelScene::onChangeStage(const std::string& /*tag*/, TLEventArgs args) {
    if (args.empty()) {
        engine::Log::Warning("LevelScene: \"ChangeStage\" without a stage; ignored");
        return;
    }
    // Two arguments name the stage itself; one moves by that many stages.
    const std::int32_t target = args.size() >= 2 ? args[1].AsInt() : m_CurStage + args[0].AsInt();
    // With stage 2 current, a single argument of -1 gives target 1. With two arguments, the second
    // alone decides, so a second argument of 3 gives target 3.
    m_CurStage = target;
    // Transform returns the clamped stage: asking for stage 4 of 3 gives 3. Storing that result
    // keeps relative moves counting from the stage really in use.
    if (KHStageTransitionBase* transition = m_Transition.Get()) m_CurStage = transition->Transform(target);
}

void LevelScene::onGameOver(const std::string& /*tag*/, TLEventArgs /*args*/) {
    // Both outcome actions may raise it; one tear-down is enough.
    if (m_tearDownStarted) return;
    // Set before the routine starts, so a second "GameOver" during the one-frame wait does not
    // start another tear-down.
    m_tearDownStarted = true;
    StartRoutine(tearDownNextFrame(), "tearDownNextFrame");
}

engine::Routine LevelScene::tearDownNextFrame() {
    // The wait lets the other listeners of the same event run before the objects are destroyed.
    // World and scene are looked up afterwards, because either may have changed in the meantime.
    co_await engine::Wait::NextFrame();
    engine::World* world = engine::World::Current();
    engine::Scene* scene = world ? world->ActiveScene() : nullptr;
    if (!scene) co_return;
    // The roots are copied into a local list, so destroying them does not disturb the loop.
    std::vector<engine::GameObject*> roots;
    scene->GetRootGameObjects(roots);
    // Only the roots' own tags are tested, so a tagged camera placed under an untagged root is not
    // spared by this check.
    for (engine::GameObject* root : roots)
        if (!root->CompareTag(MainCameraTag)) world->Destroy(*root);
}

void LevelScene::Register() {
    engine::TypeBuilder<LevelScene>("LevelScene")
        .Field("m_TotalStage", &LevelScene::m_TotalStage)
        .Field("m_CurStage", &LevelScene::m_CurStage);
}
