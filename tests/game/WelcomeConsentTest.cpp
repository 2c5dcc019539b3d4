/*
 * Works the agreement panel of the title scene through its buttons and compares what is visible,
 * the stored preference and the number of times the SDK was told. On a first visit only Accept
 * closes the panel; afterwards the same panel opens from the links as a reader that can be closed.
 * Tests that need another starting state write the preference or the system language first and
 * then relaunch, so that the new run begins with it.
 */
#include "LaunchTestSupport.h"

#include "channels/consent/UserXY.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using launch_test::GameBoot;

// The agreement panel of the shipped title scene.
class WelcomeConsentTest : public GameBoot {
protected:
    void EnterTitle() {
        LoadScene("Welcome");
        Frames(1); // Start runs before the first frame of the components
    }
    // A path that is not found counts as inactive, as does an object under a hidden parent.
    bool Active(const std::string& path) const {
        engine::GameObject* object = world_->FindByPath(path);
        return object && object->ActiveInHierarchy();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    void Press(const std::string& path) {
        auto* button = Find<engine::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // Looked up on each call, because a scene load or a relaunch replaces the panel.
    UserXY& Panel() { return *Find<UserXY>("Welcome"); }
    std::string SwitchLabel() const { return Find<engine::Text>(kPanel + "Switch")->text; }

    // Ends in a slash so that a child's name can be appended directly.
    inline static const std::string kPanel = "Canvas/AgreementPanel/";
};

} // namespace

TEST_F(WelcomeConsentTest, AFirstVisitStopsAtThePanelUntilThePlayerAccepts) {
    EnterTitle();
    EXPECT_TRUE(Active("Canvas/AgreementPanel"));
    EXPECT_TRUE(Active(kPanel + "PrivacyPolicyPage"));
    EXPECT_FALSE(Active(kPanel + "UserAgreementPage"));
    EXPECT_TRUE(Active(kPanel + "Accept"));
    EXPECT_TRUE(Active(kPanel + "Refuse"));
    EXPECT_TRUE(UserXY::isYSXY);

    Press(kPanel + "Close");
    EXPECT_TRUE(Active("Canvas/AgreementPanel")) << "it cannot be closed before acceptance";

    Press(kPanel + "Refuse");
    EXPECT_TRUE(Active(kPanel + "Notice"));
    EXPECT_TRUE(Find<engine::ClipPlayer>(kPanel + "Notice")->IsPlaying());
    EXPECT_TRUE(Active("Canvas/AgreementPanel"));
    EXPECT_FALSE(UserXY::Accepted());
    // Refusing shows the notice but records nothing and tells the SDK nothing, so the panel still
    // waits for an answer.
    EXPECT_EQ(sdk_->agreements, 0);

    Press(kPanel + "Accept");
    EXPECT_FALSE(Active("Canvas/AgreementPanel"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UserXY::AcceptUserAgreementKey), 1);
    // Drops the values held in memory, so the acceptance survives only if it has already been
    // written.
    engine::PlayerPrefs::Reload();
    EXPECT_TRUE(UserXY::Accepted()) << "on disk at once";
    EXPECT_EQ(sdk_->agreements, 1);
}

TEST_F(WelcomeConsentTest, LaterRunsSkipThePanelAndTellTheSdkOncePerRun) {
    engine::PlayerPrefs::SetInt(UserXY::AcceptUserAgreementKey, 1);
    Relaunch();
    EnterTitle();
    EXPECT_FALSE(Active("Canvas/AgreementPanel"));
    // Nobody pressed Accept in this run: entering the title with a stored acceptance is enough to
    // tell the SDK.
    EXPECT_EQ(sdk_->agreements, 1);
    LoadScene("StageScene");
    EnterTitle();
    EXPECT_EQ(sdk_->agreements, 1) << "re-entering the title tells nobody again";
    Relaunch();
    EnterTitle();
    EXPECT_EQ(sdk_->agreements, 1) << "a new run has its own SDK, told once";
}

TEST_F(WelcomeConsentTest, AfterAcceptanceTheLinksOpenAPlainReader) {
    engine::PlayerPrefs::SetInt(UserXY::AcceptUserAgreementKey, 1);
    Relaunch();
    EnterTitle();
    struct Case {
        int link;
        const char* page;
        const char* hidden;
    };
    // Link 2 opens the privacy policy and link 1 the user agreement. The agreement comes last,
    // which the check after the loop relies on.
    for (const Case& c : {Case{2, "PrivacyPolicyPage", "UserAgreementPage"},
                          Case{1, "UserAgreementPage", "PrivacyPolicyPage"}}) {
        Panel().Click(c.link);
        EXPECT_TRUE(Active("Canvas/AgreementPanel")) << c.link;
        EXPECT_TRUE(Active(kPanel + c.page)) << c.link;
        EXPECT_FALSE(Active(kPanel + c.hidden)) << c.link;
        EXPECT_FALSE(Active(kPanel + "Accept")) << c.link;
        EXPECT_FALSE(Active(kPanel + "Refuse")) << c.link;
        // Close had no effect before acceptance; now it has to hide the panel.
        Press(kPanel + "Close");
        EXPECT_FALSE(Active("Canvas/AgreementPanel")) << c.link;
    }
    // Another id only shows the panel with the page it had.
    Panel().Click(7);
    EXPECT_TRUE(Active("Canvas/AgreementPanel"));
    // Id 7 matches neither document, so the page left by the last row, the user agreement, is
    // still shown.
    EXPECT_TRUE(Active(kPanel + "UserAgreementPage"));
}

TEST_F(WelcomeConsentTest, TheSwitchNamesTheOtherDocument) {
    engine::Platform::SetSystemLanguageCode("zh-CN");
    Relaunch();
    EnterTitle();
    // The privacy page opens first, so the switch offers the user agreement; each press swaps both
    // the page and the label.
    EXPECT_EQ(SwitchLabel(), "点击查看用户协议");
    Press(kPanel + "Switch");
    EXPECT_TRUE(Active(kPanel + "UserAgreementPage"));
    EXPECT_EQ(SwitchLabel(), "点击查看隐私协议");
    Press(kPanel + "Switch");
    EXPECT_TRUE(Active(kPanel + "PrivacyPolicyPage"));
    EXPECT_EQ(SwitchLabel(), "点击查看用户协议");
    engine::Platform::SetSystemLanguageCode("en");
    Relaunch();
    EnterTitle();
    // The label follows the system language found at launch, which is why each language change is
    // followed by a relaunch.
    EXPECT_EQ(SwitchLabel(), "View the User Agreement");
}
