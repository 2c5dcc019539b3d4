/*
 * Tests the settings panel: the sound slider, the saving of its value and the buttons that lead to
 * the hint and the guide. SetUp enters s1 and lets that save finish before it opens the panel, so
 * a save request seen later comes from the panel. Moving the slider updates the music and the user
 * record in memory at once, while the save is requested only when the panel is hidden.
 */
#include "PanelTestSupport.h"

#include "game/core/KHUserDataManager.h"
#include "game/panels/GuidePanelCtrl.h"
#include "game/panels/SetUpPanelCtrl.h"
#include "game/panels/TipPanelCtrl.h"

#include "framework/audio/TLAudioManager.h"

namespace {

using panel_test::PanelTest;

class SetUpPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Play("s1");
        Frames(1); // the save of entering the level is done
        Show(KHUIConfig::SetUpPanel);
        ASSERT_TRUE(OnScreen(KHUIConfig::SetUpPanel));
    }
    static SetUpPanelCtrl& Settings() { return Ctrl<SetUpPanelCtrl>(KHUIConfig::SetUpPanel); }
    static SetUpPanel& View() { return *Settings().View(); }
    static void Hide() { Raise(TLUIEvent::UIHide, {engine::Variant(KHUIConfig::SetUpPanel)}); }
};

TEST_F(SetUpPanelTest, TheSliderSetsTheMusicVolumeAndTheSoundLookAndHidingSavesIt) {
    struct Case {
        float slider;
        int volume;
        bool off;
    };
    // The volume is the slider times 100 with the fraction dropped: 0.999 gives 99, and 0.005
    // gives 0, which counts as off.
    const Case cases[] = {{0, 0, true}, {0.999f, 99, false}, {0.005f, 0, true}, {0.5f, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        View().SoundSlider->SetValue(c.slider);
        EXPECT_EQ(Settings().Volume(), c.volume);
        EXPECT_EQ(TLAudioManager::SP->MusicVolume(), c.volume);
        EXPECT_EQ(View().SoundToggle->isDisable(), c.off);
        EXPECT_EQ(KHUserDataManager::SP().SoundVolume(), c.volume);
        // IsSound() is true when the sound is off, the reverse of what its name suggests.
        EXPECT_EQ(KHUserDataManager::SP().IsSound(), c.off);
    }
    EXPECT_FALSE(SaveRequested()) << "not while the slider moves";
    Hide();
    EXPECT_TRUE(SaveRequested());
    Frames(1);
    // 50 comes from the last case above, so a change in the order of the cases changes this
    // number.
    EXPECT_EQ(SavedRecord()["SoundVolume"], 50);
}

TEST_F(SetUpPanelTest, OpeningAndClosingWithoutTouchingTheSliderSavesNothing) {
    EXPECT_FLOAT_EQ(View().SoundSlider->value, 0.6f) << "the stored volume of a new record";
    EXPECT_FALSE(Settings().SoundDirty());
    Hide();
    EXPECT_FALSE(SaveRequested());
}

TEST_F(SetUpPanelTest, TheAnswerButtonOpensTheHintWhateverTheVideoSays) {
    View().AnswerBtn->onClick.Invoke();
    Video(false);
    EXPECT_TRUE(OnScreen(KHUIConfig::TipPanel));
    EXPECT_FALSE(OnScreen(KHUIConfig::SetUpPanel));
}

TEST_F(SetUpPanelTest, HelpShowsTheGuideAboveTheSettings) {
    View().HelpBtn->onClick.Invoke();
    ASSERT_TRUE(OnScreen(KHUIConfig::GuidePanel));
    EXPECT_TRUE(OnScreen(KHUIConfig::SetUpPanel));
    // The guide sits on the root canvas above whatever holds the settings there (the HUD).
    const engine::GameObject& guide = Ctrl<GuidePanelCtrl>(KHUIConfig::GuidePanel).View()->gameObject();
    // Sibling indices can be compared only under one parent, so this climbs from the settings to
    // the ancestor that shares the guide's parent. It ends as null if there is none.
    const engine::GameObject* holder = &View().gameObject();
    while (holder && holder->Parent() != guide.Parent())
        holder = holder->Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_GT(guide.SiblingIndex(), holder->SiblingIndex());
}

} // namespace
