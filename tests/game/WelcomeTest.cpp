/*
 * Follows the user id of the title scene from its creation through storage to the SDK call that
 * sends it, and checks where the two title buttons lead. The tests enter the scene and compare the
 * stored id with the list of calls recorded by the SDK double. A change notification only marks
 * the id as outdated and the next frame replaces it, so the tests look both before and after
 * running a frame.
 */
#include "LaunchTestSupport.h"

#include "game/launch/Welcome.h"

#include "sdk/plugin/TLPluginListener.h"

#include "engine/ui/Button.h"

#include <regex>
#include <set>
#include <thread>

namespace {

using launch_test::GameBoot;

class WelcomeTest : public GameBoot {
protected:
    // The title scene, entered from wherever the game is.
    Welcome& EnterTitle() {
        LoadScene("Welcome");
        Welcome* welcome = Find<Welcome>("Welcome");
        EXPECT_NE(welcome, nullptr);
        return *welcome;
    }
    // Returns the whole record, so comparing it with an expected list checks the order and the
    // number of calls and rules out any other call.
    std::vector<std::string> Checks() const { return sdk_->other->calls; }
    static std::string Check(const std::string& uuid) { return "Tap.CheckRealNameInfoByUUID(" + uuid + ")"; }
    static std::string StoredUUID() { return engine::PlayerPrefs::GetString(Welcome::UserUUIDKey); }
    // What is on disk, not what the store has cached.
    static std::string StoredUUIDOnDisk() {
        engine::PlayerPrefs::Reload();
        return StoredUUID();
    }
};

TEST_F(WelcomeTest, NewIdsAreRandomLowerCaseVersionFourUuids) {
    // The third group starts with the version digit 4, and the fourth with 8, 9, a or b, whose top
    // two bits are the variant 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string uuid = Welcome::NewUUID();
        EXPECT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    // A set drops duplicates, so a single repeated id would leave fewer than 50.
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(WelcomeTest, AFreshInstallGetsAnIdThatIsStoredAndCheckedOnce) {
    EnterTitle();
    const std::string uuid = StoredUUIDOnDisk();
    // 32 hex digits and 4 hyphens.
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(Checks(), std::vector<std::string>{Check(uuid)});
    EXPECT_EQ(ads_->Count("hide banner"), 1);
}

TEST_F(WelcomeTest, ReenteringTheTitleHidesTheBannerAgainButKeepsTheId) {
    EnterTitle();
    const std::string uuid = StoredUUID();
    LoadScene("StageScene");
    // Counted after the stage scene has loaded, so a hide during that load is not taken for the
    // title's own.
    const int hidesBefore = ads_->Count("hide banner");
    EnterTitle();
    EXPECT_EQ(ads_->Count("hide banner"), hidesBefore + 1);
    EXPECT_EQ(StoredUUIDOnDisk(), uuid);
    EXPECT_EQ(Checks().size(), 1u) << "the id is sent once per process";
}

TEST_F(WelcomeTest, AStoredIdIsReusedAcrossLaunches) {
    // Stored before the relaunch, so the new launch finds an id and has no reason to make one.
    engine::PlayerPrefs::SetString(Welcome::UserUUIDKey, "0f8e3c2a-1b4d-4e6f-8a9b-0c1d2e3f4a5b");
    Relaunch();
    EnterTitle();
    EXPECT_EQ(StoredUUIDOnDisk(), "0f8e3c2a-1b4d-4e6f-8a9b-0c1d2e3f4a5b");
    EXPECT_EQ(Checks(), std::vector<std::string>{Check("0f8e3c2a-1b4d-4e6f-8a9b-0c1d2e3f4a5b")});
}

TEST_F(WelcomeTest, NotificationsWithinOneFrameMakeOneNewIdInTheNextFrame) {
    Welcome& welcome = EnterTitle();
    const std::string first = StoredUUID();
    // Neither argument becomes the id: the text is ignored, and an empty one counts as a
    // notification too. Both calls come before the next frame, so they lead to one new id and one
    // more check.
    welcome.onChangeUserUUID("ignored");
    welcome.onChangeUserUUID("");
    EXPECT_EQ(StoredUUID(), first) << "the handler itself only sets the flag";
    Frames(1);
    const std::string second = StoredUUIDOnDisk();
    EXPECT_NE(second, first);
    // Further frames must leave the id alone, which shows that the flag is cleared once it has
    // been acted on.
    Frames(3);
    EXPECT_EQ(StoredUUIDOnDisk(), second);
    EXPECT_EQ(Checks(), (std::vector<std::string>{Check(first), Check(second)}));
}

TEST_F(WelcomeTest, TheNotificationIsHeardFromAnyThreadAfterTheTitleIsGone) {
    EnterTitle();
    const std::string first = StoredUUID();
    LoadScene("StageScene");
    auto listener = TLPluginSDKMgr::TLPluginListener();
    ASSERT_TRUE(listener);
    // The join ends the SDK call before anything is read, so the unchanged id below shows that the
    // handler left the work to the next frame, not that the thread was late.
    std::thread([&] { listener->onCallFunc("ChangeUserUUID", "from the SDK's thread"); }).join();
    EXPECT_EQ(StoredUUID(), first);
    Frames(1);
    const std::string second = StoredUUIDOnDisk();
    EXPECT_NE(second, first);
    EXPECT_EQ(Checks(), (std::vector<std::string>{Check(first), Check(second)}));
}

TEST_F(WelcomeTest, TheIdIsSentButNeverLogged) {
    EnterTitle();
    const std::string uuid = StoredUUID();
    for (const auto& line : infos_)
        EXPECT_EQ(line.find(uuid), std::string::npos) << line;
    for (const auto& line : problems_)
        EXPECT_EQ(line.find(uuid), std::string::npos) << line;
}

TEST_F(WelcomeTest, TheTitleButtonsLeadToTheLevelSelectionAndTheOpeningLevel) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"Canvas/StartButton", "StageScene"}, Case{"Canvas/OpeningButton", "Level0"}}) {
        // Entered anew for each button, since the press before has replaced the title scene.
        EnterTitle();
        auto* button = Find<engine::Button>(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->Press();
        Frames(1);
        EXPECT_EQ(ActiveScene(), c.scene) << c.button;
    }
}

} // namespace
