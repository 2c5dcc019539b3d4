/*
 * Boots the game through its own launcher and checks what start-up leaves behind: scene order,
 * save file, tables and SDK wiring. SetUp() has already launched once and asked for the "Boot"
 * scene when a test body starts, so the body steps frames and looks at the result. Relaunch()
 * starts a new run on the same data folder, which lets a test see what the save carries over. A
 * scene that has been asked for becomes active with the next Frames(1).
 */
#include "LaunchTestSupport.h"

#include "game/core/AchievementVoCfgMgr.h"
#include "game/core/AnswerVoCfgMgr.h"
#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/KHAtlasManager.h"
#include "game/core/KHExecuteTag.h"
#include "game/core/TipVoCfgMgr.h"
#include "game/core/UIConfig.h"
#include "game/launch/Launch.h"

#include "channels/ChannelManager.h"
#include "channels/DefualtPlatform.h"
#include "sdk/KHAnalysis.h"
#include "sdk/TLAdsCode.h"
#include "sdk/ads/TLAdsManager.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLExecuteMgr.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace {

using launch_test::GameBoot;

class LaunchTest : public GameBoot {};

TEST_F(LaunchTest, FirstRunGoesToTheOpeningLevelAndLaterRunsToTheTitle) {
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Boot");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Level0");
    Frames(1);
    // SavedRecord() decrypts the save file, so this checks what reached the disk and not the
    // record in memory.
    EXPECT_EQ(SavedRecord()["IsFirst"], false);

    Relaunch();
    EXPECT_FALSE(KHUserDataManager::SP().IsFrist());
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Welcome");
    // The second relaunch shows that a run through "Welcome" does not turn the first-run flag back
    // on.
    Relaunch();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Welcome");
}

// The game's settings are read once; a cleared cache (a new content root) once left them freed.
TEST_F(LaunchTest, TheGameSettingsStayReadableThroughACacheClearUntilReset) {
    KHConfig& config = KHConfig::SP();
    // A copy, so the comparison after Reset() still has the old text and does not go through
    // `config`.
    const std::string audioRoot = config.m_AudioRootPath;
    engine::Resources::ClearCache();
    EXPECT_EQ(&KHConfig::SP(), &config);
    EXPECT_EQ(KHConfig::AudioRootPath(), audioRoot);
    KHConfig::Reset();
    EXPECT_EQ(KHConfig::AudioRootPath(), audioRoot) << "read again from the same content";
}

TEST_F(LaunchTest, StartUpWiresTheGame) {
    // Launch() switches multi-touch on before booting, so a false here was set by the start-up.
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(UIConfig::m_UIMaps.size(), 10u);
    EXPECT_EQ(Launch::Key(), "Plum407DoorMint");
    EXPECT_EQ(KHAudioCtrl::AudioRootPath(), KHConfig::AudioRootPath());
    EXPECT_NE(KHAtlasManager::SP().GetSprite("Key", "ItemAtlas"), nullptr);

    // The six tables, each with rows.
    EXPECT_FALSE(AchievementVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(BagItemCombineVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(BagItemVoCfgMgr::SP().ItemTable().empty());
    // Launch() empties all six tables before Boot(), so rows found here were read by this start-up
    // and not left by an earlier test.
    EXPECT_TRUE(LevelVoCfgMgr::SP().Has("s1") && LevelVoCfgMgr::SP().Has("s2"));
    EXPECT_FALSE(TipVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(AnswerVoCfgMgr::SP().ItemTable().empty());

    // The record exists after start-up, with the first level open.
    ASSERT_TRUE(KHUserDataManager::SP().GetLevelData("s1"));
    // The test has run no frame yet, so the start-up itself must have written the file.
    EXPECT_EQ(SavedRecord()["Levels"]["s1"]["Type"], 1);

    ASSERT_NE(TLAudioManager::SP->Music(), nullptr);
    EXPECT_EQ(TLAudioManager::SP->Music()->File(), Launch::BackgroundMusic);

    // The end of the level sequence leads back to the level selection.
    Frames(2);
    // Invoked directly instead of playing to the last level; the handler that start-up registered
    // has to ask for the scene.
    LevelManager::SP().LevelOverAction.Invoke();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");

    // Nothing the content names is missing; a second boot in one process only re-reads the tables.
    for (const auto& line : problems_)
        EXPECT_NE(line.find("already inited"), std::string::npos) << line;
}

TEST_F(LaunchTest, EveryShippedSceneLoadsWithAMainCamera) {
    const auto settings =
        nlohmann::json::parse(std::ifstream(std::string(LOCKROOM_CONTENT_DIR) + "/ProjectSettings.json"));
    const auto scenes = settings["scenes"].get<std::vector<std::string>>();
    // The first entry has to be the scene that Launch() loads.
    ASSERT_EQ(scenes.front(), "Boot");
    for (const auto& name : scenes) {
        // Cleared for each scene, so a logged problem is blamed on the scene that caused it.
        problems_.clear();
        LoadScene(name);
        // LoadScene() runs a single frame. "Boot" still reports its own name here, though one more
        // frame would move it on.
        EXPECT_EQ(ActiveScene(), name);
        engine::GameObject* camera = world_->FindWithTag("MainCamera");
        EXPECT_TRUE(camera && camera->GetComponent<engine::Camera>()) << name;
        for (const auto& line : problems_)
            EXPECT_NE(line.find("already inited"), std::string::npos) << name << ": " << line;
    }
}

TEST_F(LaunchTest, TheOpeningLevelStartsTheFirstLevel) {
    Frames(2);
    ASSERT_EQ(ActiveScene(), "Level0");
    // Find() gives null for a missing object and for a missing component alike; checking the path
    // first tells the two apart.
    ASSERT_NE(world_->FindByPath("Canvas/BeginButton"), nullptr);
    auto* button = Find<engine::Button>("Canvas/BeginButton");
    ASSERT_NE(button, nullptr);
    button->Press();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "s1");
    ASSERT_TRUE(LevelManager::SP().CurLevelVo());
    EXPECT_EQ(LevelManager::SP().CurLevelVo()->ID, "s1");
}

} // namespace

namespace {

class LaunchSdkTest : public GameBoot {};

TEST_F(LaunchSdkTest, StartUpConnectsTheSdkAndChoosesTheChannel) {
    EXPECT_TRUE(KHAnalysis::HasAdapter()) << "the shipped analytics configuration is there";
    // The handler list is static and outlives a world, so a count of 1 also shows that a boot does
    // not add to the handlers of an earlier one.
    EXPECT_EQ(TLDirector::EscapeButtonMethod.Count(), 1u) << "the back key goes to the native exit";
    EXPECT_EQ(ChannelManager::SP().ChosenChannel(), "desktop");
    EXPECT_TRUE(dynamic_cast<DefualtPlatform*>(ChannelManager::Platform().get()));
}

TEST_F(LaunchSdkTest, TheRealAdsAdapterArrivesATenthOfASecondAfterStartUp) {
    KHPluginSDKUtil::SetAdsStandIn(nullptr);
    KHADSManager::Init(nullptr);
    Relaunch();
    Frames(5); // 5/60 s
    EXPECT_FALSE(KHADSManager::HasAdapter());
    // Without an adapter the facade answers 0.
    EXPECT_EQ(KHADSManager::ShowRewardedVideo(), 0);
    // Seven frames in all, 7/60 s or about 0.117 s, which is past the 0.1 s delay; five frames
    // were only about 0.083 s.
    Frames(2);
    ASSERT_TRUE(KHADSManager::HasAdapter());
    EXPECT_EQ(TLAdsManager::SP().UnitCount(), 4u);
    EXPECT_TRUE(TLAdsManager::SP().Find(KHADSManager::RewardedvideoAdsID));
    // The recording SDK permits nothing: the facade answers as the adapter does.
    EXPECT_EQ(KHADSManager::ShowRewardedVideo(), ToInt(TLAdsCode::NoPermission));
    // The resource is described, never shown.
    EXPECT_EQ(InfosStartingWith(KHPluginSDKUtil::ADSCfg),
              std::vector<std::string>{std::string(KHPluginSDKUtil::ADSCfg) + " (352 bytes)"});
    // Goes through each Info line since the relaunch, not just those starting with ADSCfg.
    for (const auto& line : infos_)
        EXPECT_EQ(line.find("desktop-"), std::string::npos) << line;
}

} // namespace
