/*
 * Drives a LevelScene in loaded fixture scenes and checks what can be seen from outside it:
 * journalled events, banner requests, the current stage, the camera position and the remaining
 * root objects. Each test loads a scene, runs a frame so that the level sets itself up, and then
 * raises events by name or loads another scene. The journal is cleared before a later step whose
 * exact events are compared. Teardown also follows the frames: objects go in the frame after the
 * event, and registrations on the event bus may need one more.
 */
#include "game/level/LevelScene.h"
#include "game/level/KHStageTransitionBase.h"
#include "game/level/KHStageTransitionDefault.h"

#include "support/LevelFixture.h"

#include "sdk/KHADSManager.h"

#include "game/core/KHUIConfig.h"

#include "framework/core/TLSaveData.h"
#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIMananger.h"

#include <string>
#include <vector>

namespace {

using level_test::LevelFixture;

// Remembers the banner requests; everything else answers as no ads service would.
class BannerRecorder : public IADSAdapter {
public:
    explicit BannerRecorder(std::vector<std::string>& shown) : m_shown(shown) {}
    void ShowBanner(const std::string& adsID) override { m_shown.push_back(adsID); }
    // Both overloads record only the id, so the expected list does not depend on which one the
    // level calls.
    void ShowBanner(const std::string& adsID, engine::Vec2, engine::Camera*) override {
        m_shown.push_back(adsID);
    }
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, std::int32_t, std::int32_t) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    std::int32_t ShowInterstitial() override { return 0; }
    std::int32_t ShowRewardedVideo() override { return 0; }
    bool AdsIsPermission(const std::string&) override { return false; }
    bool AdsIsReady(const std::string&) override { return false; }

private:
    // Refers to the fixture's own list, so the list has to outlive the recorder's use; TearDown
    // hands KHADSManager a null adapter while the list still exists.
    std::vector<std::string>& m_shown;
};

class LevelSceneTest : public LevelFixture {
protected:
    void SetUp() override {
        // The base goes up first and comes down last, so the recorder is installed only while the
        // base fixture is standing.
        LevelFixture::SetUp();
        KHADSManager::Init(std::make_shared<BannerRecorder>(banners_));
    }
    void TearDown() override {
        KHADSManager::Init(nullptr);
        LevelFixture::TearDown();
    }
    // Looks the level up on each call, so the answer belongs to the scene loaded now. A reference
    // kept from it ends with that scene.
    LevelScene& Level() const {
        engine::GameObject* level = world_->FindByPath("Level");
        EXPECT_NE(level, nullptr);
        return *level->GetComponent<LevelScene>();
    }
    // Reads through TLSaveData instead of asking KHUserDataManager, so a match shows that the flag
    // reached the save and not just the manager.
    static std::string SavedJson() { return TLSaveData::SP().ReadData("UserData.tellar"); }

    std::vector<std::string> banners_;
};

TEST_F(LevelSceneTest, SingleStageLevelShowsTheHudAndBannerAndIgnoresStageChanges) {
    LoadScene("OneStage");
    Frames(1);
    EXPECT_EQ(Raised("TLUIShow").front(), "TLUIShow 1");
    EXPECT_EQ(banners_, (std::vector<std::string>{"banner"}));
    // The transition was added, and put the camera on the only stage.
    EXPECT_NE(dynamic_cast<KHStageTransitionDefault*>(Level().Transition()), nullptr);
    EXPECT_EQ(CameraX(), 0);
    EXPECT_EQ(Raised("KHUI_GameUI_UpdateStageBtn"),
              (std::vector<std::string>{"KHUI_GameUI_UpdateStageBtn -1"}));
    // No listener at all: with a single stage the level does not subscribe, so the two events
    // raised below reach nobody and the stage stays 1.
    EXPECT_EQ(TLEventManager::SP->ListenerCount("ChangeStage"), 0u);

    Raise("ChangeStage", {engine::Variant(0), engine::Variant(1)});
    Raise("ChangeStage", {engine::Variant(1)});
    EXPECT_EQ(Level().m_CurStage, 1);
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(LevelSceneTest, StageChangesTakeAnAbsoluteStageOrAStepAndKeepWhatTheTransitionShows) {
    LoadScene("ThreeStages");
    Frames(1);
    LevelScene& level = Level();
    ASSERT_EQ(level.m_CurStage, 2);
    EXPECT_FLOAT_EQ(CameraX(), 7.5f); // the authored transition variant, with its own width
    struct Step {
        std::vector<engine::Variant> args;
        int expectedStage;
    };
    // The steps share one scene, so each starts from the stage the previous one left. Two
    // arguments beginning with 0 name a stage; a single argument is added to the current one. From
    // stage 3 a step of +1 would give 4 and is held at 3; from stage 1 a step of -1 would give 0
    // and is held at 1.
    const std::vector<Step> steps = {
        {{engine::Variant(0), engine::Variant(3)}, 3},
        {{engine::Variant(1)}, 3}, // past the last stage: the transition keeps stage 3
        {{engine::Variant(-1)}, 2},
        {{engine::Variant(0), engine::Variant(1)}, 1},
        {{engine::Variant(-1)}, 1},
        {{engine::Variant(+1)}, 2},
        {{}, 2}, // no stage at all: ignored
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << step.args.size() << " argument(s), expecting stage " << step.expectedStage);
        Raise("ChangeStage", step.args);
        EXPECT_EQ(level.m_CurStage, step.expectedStage);
        // The level and its transition each hold a stage number. Comparing both catches a refused
        // step that changed one of them and not the other.
        EXPECT_EQ(level.Transition()->CurStage(), step.expectedStage);
        // Stage 1 lies at 0, stage 2 at 7.5 and stage 3 at 15, hence the minus one.
        EXPECT_FLOAT_EQ(CameraX(), 7.5f * static_cast<float>(step.expectedStage - 1));
    }
}

// A guide panel that is shown whenever it is asked for, as a loaded view would be.
class ShownGuide : public TLUIBaseCtrl {
public:
    bool Show() override {
        m_isShow = m_isLogicShow = true;
        return true;
    }
};

TEST_F(LevelSceneTest, GuidePanelShowsInTheFirstLevelSceneOfAnInstallOnly) {
    TLUIMananger::SP().Restart();
    // Registered before the scene loads, because the level asks for the guide during its first
    // frame.
    ASSERT_TRUE(TLUIMananger::SP().RegisterUICtrl(KHUIConfig::GuidePanel, std::make_shared<ShownGuide>()));
    ASSERT_FALSE(KHUserDataManager::SP().IsGuide());
    LoadScene("OneStage");
    Frames(1);
    EXPECT_EQ(Raised("TLUIShow"), (std::vector<std::string>{"TLUIShow 1", "TLUIShow 9"}));
    EXPECT_TRUE(KHUserDataManager::SP().IsGuide());
    Frames(1); // the save runs at the scheduler's tick
    EXPECT_NE(SavedJson().find(R"("IsGuide":true)"), std::string::npos) << SavedJson();

    // Clears the journal first, so the single entry expected afterwards means that the new scene
    // showed its HUD and did not ask for the guide.
    const auto laterScene = [this](const char* scene) {
        journal_.clear();
        LoadScene(scene);
        Frames(1);
        EXPECT_EQ(Raised("TLUIShow"), (std::vector<std::string>{"TLUIShow 1"})) << scene;
    };
    laterScene("ThreeStages");
    // A new run reads the flag back from the save.
    KHUserDataManager::SP().Init();
    laterScene("OneStage");
    // Drops ShownGuide from the shared UI manager, which would otherwise carry it into later
    // tests.
    TLUIMananger::SP().Restart();
}

// The request for the guide goes out but no panel answers it, so the flag stays false and the next
// level scene asks again. Recording the guide when it is requested, and not when it is shown,
// would fail here.
TEST_F(LevelSceneTest, AGuideThatCouldNotBeShownIsNotRecordedAsSeen) {
    TLUIMananger::SP().Restart(); // no guide panel at all
    LoadScene("OneStage");
    Frames(2);
    EXPECT_EQ(Raised("TLUIShow"), (std::vector<std::string>{"TLUIShow 1", "TLUIShow 9"}));
    EXPECT_FALSE(KHUserDataManager::SP().IsGuide());
    journal_.clear();
    LoadScene("ThreeStages");
    Frames(1);
    EXPECT_EQ(Raised("TLUIShow"), (std::vector<std::string>{"TLUIShow 1", "TLUIShow 9"}))
        << "asked for again";
}

TEST_F(LevelSceneTest, GameOverTearsTheLevelDownNextFrameAndKeepsTheMainCamera) {
    LoadScene("OneStage");
    Frames(1);
    // The level is destroyed before the bus is questioned, so its owner key has to be made now;
    // afterwards it serves only for the HasTarget lookup.
    const TLOwner level(&Level()); // taken while it lives
    engine::Camera* camera = TLDirector::SP->MainCamera();
    journal_.clear();

    Raise("GameOver");
    Raise("GameOver"); // both outcome actions may raise it
    // The event itself removes nothing: the roots are still complete until the next frame. The
    // single TLUIDestory entry further down shows that the second GameOver starts no second
    // teardown.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Main Camera", "Level", "Props"}));
    Frames(1);

    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Main Camera"}));
    EXPECT_EQ(TLDirector::SP->MainCamera(), camera);
    EXPECT_EQ(ActiveSceneName(), "OneStage");
    EXPECT_EQ(Raised("TLUIDestory"), (std::vector<std::string>{"TLUIDestory 1"}));
    Frames(1); // the bus's removal pass
    EXPECT_FALSE(TLEventManager::SP->HasTarget(level));
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has an entry to show.
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(LevelSceneTest, LeavingTheSceneDestroysTheHudAndDropsEveryRegistration) {
    LoadScene("ThreeStages");
    Frames(1);
    const TLOwner level(&Level()); // taken while it lives
    // Without this check the later expectation of false would also pass for a level that had never
    // registered.
    ASSERT_TRUE(TLEventManager::SP->HasTarget(level));
    journal_.clear();

    LoadScene("StageScene");
    Frames(1);
    EXPECT_EQ(Raised("TLUIDestory"), (std::vector<std::string>{"TLUIDestory 1"}));
    EXPECT_FALSE(TLEventManager::SP->HasTarget(level));
    EXPECT_EQ(TLEventManager::SP->ListenerCount("ChangeStage"), 0u);
    EXPECT_EQ(TLEventManager::SP->ListenerCount("GameOver"), 0u);
    // No expectation follows: the event is raised so that a callback left behind by the destroyed
    // level would run here.
    Raise("ChangeStage", {engine::Variant(1)}); // nobody left to hear it
}

} // namespace
