/*
 * Checks a two-state UI button: how its state, its sprite and its two events follow from setting
 * the state in code and from tapping. SetUp puts the toggle on a canvas image, gives it a second
 * sprite for the disabled state and binds both events to one journal. Because the events share
 * that journal, comparing its lines checks their order as well as their values.
 */
#include "TLButtonTestSupport.h"

#include "framework/ui/TLButtonToggle.h"

namespace {

using Lines = std::vector<std::string>;

// Writes "valueChange:true", "click:false" and so on, in call order.
struct ToggleJournal {
    Lines lines;
    void ValueChange(bool isDisable) { Write("valueChange", isDisable); }
    void Click(bool isDisable) { Write("click", isDisable); }
    void Write(const char* what, bool isDisable) {
        lines.push_back(std::string(what) + (isDisable ? ":true" : ":false"));
    }
};

class TLButtonToggleTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        image = &MakeImage("Sound", canvas->gameObject(), {120, 120});
        image->sprite = engine::Ref<engine::Sprite>(&MakeSprite("On"));
        // The pointer stays valid when more sprites are made, since the fixture's vector holds
        // them through unique_ptr and growing it does not move the sprites themselves.
        offSprite = &MakeSprite("Off");
        toggle = image->gameObject().AddComponent<TLButtonToggle>();
        toggle->disableSprite(engine::Ref<engine::Sprite>(offSprite));
        toggle->onValueChange.AddListener(
            engine::Delegate<void(bool)>::Bind<&ToggleJournal::ValueChange>(&journal));
        toggle->onClick.AddListener(engine::Delegate<void(bool)>::Bind<&ToggleJournal::Click>(&journal));
        Frame();
    }
    const engine::Sprite* Shown() const { return image->activeSprite(); }

    engine::Image* image = nullptr;
    engine::Sprite* offSprite = nullptr;
    TLButtonToggle* toggle = nullptr;
    ToggleJournal journal;
};

TEST_F(TLButtonToggleTest, SettingTheStateInCodeSwapsTheSpriteAndTellsOnlyValueChange) {
    toggle->isDisable(false);
    EXPECT_TRUE(journal.lines.empty()) << "the current value changes nothing";

    toggle->isDisable(true);
    EXPECT_EQ(Shown(), offSprite);
    EXPECT_EQ(journal.lines, (Lines{"valueChange:true"}));

    toggle->isDisable(false);
    EXPECT_EQ(Shown(), image->sprite.Get()) << "the image's own sprite again";
    // Going back clears the override and leaves the image's own sprite field alone, so the
    // original needs no saved copy.
    EXPECT_EQ(image->overrideSprite.Get(), nullptr);
    EXPECT_EQ(journal.lines, (Lines{"valueChange:true", "valueChange:false"}));
}

TEST_F(TLButtonToggleTest, ATapFlipsTheStateThenTellsValueChangeBeforeClick) {
    Tap(At({}));
    EXPECT_TRUE(toggle->isDisable());
    EXPECT_EQ(Shown(), offSprite);
    // Both events carry the new state: the flip from false to true comes before either listener
    // runs.
    EXPECT_EQ(journal.lines, (Lines{"valueChange:true", "click:true"}));

    Tap(At({}));
    EXPECT_FALSE(toggle->isDisable());
    // The journal is not cleared between the taps, so the second tap's pair follows the first.
    EXPECT_EQ(journal.lines, (Lines{"valueChange:true", "click:true", "valueChange:false", "click:false"}));
}

TEST_F(TLButtonToggleTest, ATapOnANonInteractableToggleChangesNothing) {
    toggle->Interactable(false);
    Tap(At({}));
    EXPECT_FALSE(toggle->isDisable());
    EXPECT_EQ(Shown(), image->sprite.Get());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(IsGrey(image->material.Get())) << "a toggle has no grey look";
}

TEST_F(TLButtonToggleTest, TheSecondaryMouseButtonDoesNotToggle) {
    UseMouse();
    // MousePress moves the pointer and runs a frame before the button goes down, so the press
    // starts over the toggle.
    MousePress(engine::MouseButton::Right, At({}));
    MouseRelease(engine::MouseButton::Right);
    EXPECT_FALSE(toggle->isDisable());
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(TLButtonToggleTest, WithoutAnImageTheStateStillChangesAndIsTold) {
    engine::GameObject& bare = world->CreateGameObject("Bare", &canvas->gameObject());
    auto& imageless = *bare.AddComponent<TLButtonToggle>();
    // A journal of its own keeps this toggle's events apart from those of the fixture's toggle.
    ToggleJournal own;
    imageless.onValueChange.AddListener(
        engine::Delegate<void(bool)>::Bind<&ToggleJournal::ValueChange>(&own));
    imageless.isDisable(true);
    EXPECT_EQ(imageless.image(), nullptr);
    EXPECT_EQ(own.lines, (Lines{"valueChange:true"}));
}

} // namespace
