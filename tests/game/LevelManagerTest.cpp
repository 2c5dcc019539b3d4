/*
 * Drives LevelManager from the selection scene through entering, winning, replaying and leaving
 * levels. Each test calls Init() itself, because the command given there decides how a level's
 * scene is reached: the default loads it at once, the transition command shows another scene
 * first. A load is only queued by the call and happens in the next frame, so HasPendingLoad() is
 * checked before Frames() and the active scene after it. The levels used form a chain, s1 to s2 to
 * s3, where s1 and s3 share the scene "OneStage" and s2 uses "ThreeStages".
 */
#include "game/level/LevelManager.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelScene.h"
#include "game/level/LevelTransitionSceneCommand.h"

#include "support/LevelFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using level_test::LevelFixture;

class LevelManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoadScene("StageScene");
    }
    // Enters a level the way the selection does, and lets its scene load.
    void Enter(const std::string& id) {
        LevelManager::SP().CreateLevel(id);
        Frames(1);
    }
    // Gives "none" when there is no current level, so a failed check prints a readable value
    // instead of dereferencing null.
    static std::string CurrentID() {
        const auto level = LevelManager::SP().CurLevelVo();
        return level ? level->ID : "none";
    }
    // The whole record as text; two equal texts show that no saved field changed.
    static std::string Record() { return KHUserDataManager::SP().Data().ToJsonText(); }
    // Gives -1 for a level with no entry in the record, which keeps "not reached yet" apart from
    // Open and Passed.
    static int LevelType(const std::string& id) {
        const auto data = KHUserDataManager::SP().GetLevelData(id);
        return data ? data->Type : -1;
    }
};

TEST_F(LevelManagerTest, CreateLevelKeepsACopyOfTheRecordAndLoadsItsScene) {
    LevelManager::SP().Init();
    ASSERT_NE(LevelManager::SP().Command(), nullptr);
    EXPECT_EQ(LevelManager::SP().CurLevelVo(), nullptr);

    Enter("s2");
    EXPECT_EQ(CurrentID(), "s2");
    // Compares pointers, not contents: the id matches the table's row, but the object must be a
    // separate one.
    EXPECT_NE(LevelManager::SP().CurLevelVo(), level_test::Levels().GetConfig("s2"));
    EXPECT_EQ(ActiveSceneName(), "ThreeStages");
}

TEST_F(LevelManagerTest, UnknownLevelIdIsLoggedOnceAndChangesNothing) {
    LevelManager::SP().Init();
    Enter("s1");
    // Drops whatever entering s1 logged, so the count of 1 below belongs to the unknown id alone.
    problems_.clear();

    LevelManager::SP().CreateLevel("s404");

    EXPECT_EQ(CurrentID(), "s1");
    EXPECT_FALSE(world_->HasPendingLoad());
    Frames(1);
    EXPECT_EQ(ActiveSceneName(), "OneStage");
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("s404"), std::string::npos) << problems_[0];
}

TEST_F(LevelManagerTest, NextLevelFollowsTheChainThenRunsTheLevelOverCallbacks) {
    LevelManager::SP().Init();
    int levelOver = 0;
    // A named local, because FromCallable() takes its address and NextLevel() calls it later.
    auto backToSelection = [&levelOver] {
        ++levelOver;
        LevelManager::SP().BackLevelScene();
    };

    Enter("s2");
    LevelManager::SP().NextLevel();
    Frames(1);
    EXPECT_EQ(CurrentID(), "s3");
    EXPECT_EQ(ActiveSceneName(), "OneStage");

    // The last level and nobody registered: nothing happens.
    LevelManager::SP().NextLevel();
    EXPECT_FALSE(world_->HasPendingLoad());
    EXPECT_EQ(CurrentID(), "s3");

    LevelManager::SP().LevelOverAction.Add(LevelOverHandle::FromCallable(&backToSelection));
    LevelManager::SP().NextLevel();
    Frames(1);
    EXPECT_EQ(levelOver, 1);
    EXPECT_EQ(ActiveSceneName(), "StageScene");
    // Going back to the selection does not clear the current level.
    EXPECT_EQ(CurrentID(), "s3");
}

TEST_F(LevelManagerTest, ResetLevelReloadsTheCurrentSceneFromTheStart) {
    LevelManager::SP().Init();
    Enter("s2");
    Raise("ChangeStage", {engine::Variant(0), engine::Variant(3)});
    // The level starts in stage 2. Without this check the test would also pass if the event had
    // never moved it to 3.
    ASSERT_EQ(world_->FindByPath("Level")->GetComponent<LevelScene>()->m_CurStage, 3);

    LevelManager::SP().ResetLevel();
    Frames(2);
    // The scene name is the same before and after a reset, so the stage going from 3 back to 2 is
    // what proves the reload.
    EXPECT_EQ(ActiveSceneName(), "ThreeStages");
    EXPECT_EQ(world_->FindByPath("Level")->GetComponent<LevelScene>()->m_CurStage, 2);
    EXPECT_FLOAT_EQ(CameraX(), 7.5f);
}

TEST_F(LevelManagerTest, AWinIsRecordedOnceAndAWinOnAPassedLevelLeavesTheRecord) {
    LevelManager::SP().Init();
    Enter("s1");
    // s2 must have no entry yet, so that Open below can only come from the win on s1.
    ASSERT_EQ(LevelType("s2"), -1);

    Raise("LevelWin");
    EXPECT_EQ(LevelType("s1"), UserLevelData::Passed);
    EXPECT_EQ(LevelType("s2"), UserLevelData::Open);
    Frames(1); // saved
    const std::string afterFirstWin = Record();

    LevelManager::SP().ResetLevel();
    Frames(1);
    Raise("LevelWin");
    EXPECT_EQ(Record(), afterFirstWin);
    // The first win's save ran in an earlier frame, so a pending one here would come from the
    // second win.
    EXPECT_FALSE(TLExecuteMgr::SP().IsPending(KHExecuteTag::SaveUserData));
}

TEST_F(LevelManagerTest, WinWithoutACurrentLevelRecordsNothing) {
    LevelManager::SP().Init();
    const std::string before = Record();
    Raise("LevelWin");
    EXPECT_EQ(Record(), before);
    // The list is not cleared in this test, so the single line also means that Init() logged
    // nothing.
    EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(LevelManagerTest, TransitionSceneCommandShowsItsSceneUntilAskedToLoadTheLevel) {
    LevelManager::SP().Init(std::make_unique<LevelTransitionSceneCommand>("Loading"));
    Enter("s2");
    EXPECT_EQ(CurrentID(), "s2");
    // The current level is already s2 while the transition scene is showing; LoadLevel() relies on
    // that to know what to load.
    EXPECT_EQ(ActiveSceneName(), "Loading");

    LevelManager::SP().LoadLevel();
    Frames(1);
    EXPECT_EQ(ActiveSceneName(), "ThreeStages");

    // A replay goes straight to the level, a fresh copy of it.
    const engine::Ref<LevelScene> before(world_->FindByPath("Level")->GetComponent<LevelScene>());
    LevelManager::SP().ResetLevel();
    Frames(1);
    // One frame is enough. A replay through the transition scene would still show "Loading" here.
    EXPECT_EQ(ActiveSceneName(), "ThreeStages");
    // The reference turns false once its object is destroyed, which tells a new copy of the scene
    // from the old one left in place.
    EXPECT_FALSE(before);
}

TEST_F(LevelManagerTest, DefaultCommandLoadLevelDoesNothingAndBackGoesToTheSelection) {
    LevelManager::SP().Init();
    Enter("s1");
    LevelManager::SP().LoadLevel();
    // CreateLevel() has already loaded the scene under the default command, so LoadLevel() must
    // not queue it again.
    EXPECT_FALSE(world_->HasPendingLoad());
    LevelManager::SP().BackLevelScene();
    Frames(1);
    EXPECT_EQ(ActiveSceneName(), "StageScene");
}

} // namespace
