/*
 * Drives TLButtonScale with simulated touches, mouse buttons and scheduler ticks, and checks its
 * size, its held state and the callbacks it fires. A press enlarges the button and marks it as
 * down; a release restores it and clicks if the pointer is still over it. Long press runs
 * separately through a scheduler entry that is added when the component is enabled and removed
 * after it is disabled. Being interactable gates all of this and also turns the button's own
 * material grey.
 */
#include "TLButtonTestSupport.h"

#include "framework/ui/TLButtonScale.h"

#include <algorithm>

namespace {

using engine::Vec2;

class TLButtonScaleTest : public ButtonsTest {
protected:
    // The button is 200 by 100 and centred on the given point, so At({}) hits one made with the
    // default position.
    TLButtonScale& MakeButton(const std::string& name = "Button", Vec2 at = {}) {
        engine::Image& image = MakeImage(name, canvas->gameObject(), {200, 100}, at);
        auto& button = *image.gameObject().AddComponent<TLButtonScale>();
        button.onClick.AddListener(clicks.Listener());
        return button;
    }
    // Long press is set before the component is enabled, because enabling is when the scheduler
    // entry is added. Set afterwards, it would get no entry until the next enable.
    TLButtonScale& MakeLongPressButton() {
        engine::Image& image = MakeImage("Hold", canvas->gameObject(), {200, 100});
        auto& button =
            AddBeforeEnable<TLButtonScale>(image.gameObject(), [](TLButtonScale& b) { b.isLongPress(true); });
        button.onLongPress.AddListener(longPresses.Listener());
        return button;
    }
    static engine::Vec3 Scale(const TLButtonScale& button) { return button.transform().localScale; }
    // Only x and y may change; z has to stay 1.
    static void ExpectScale(const TLButtonScale& button, float s) {
        EXPECT_FLOAT_EQ(Scale(button).x, s);
        EXPECT_FLOAT_EQ(Scale(button).y, s);
        EXPECT_FLOAT_EQ(Scale(button).z, 1);
    }

    CallCounter clicks;
    CallCounter longPresses;
};

TEST_F(TLButtonScaleTest, ATapGrowsTheButtonWhilePressedThenClicksOnceOnRelease) {
    TLButtonScale& button = MakeButton();
    Frame();

    Press(At({}));
    ExpectScale(button, 1.1f);
    EXPECT_TRUE(button.isDown());
    EXPECT_EQ(clicks.calls, 0);

    Release(At({}));
    ExpectScale(button, 1);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(clicks.calls, 1);
}

TEST_F(TLButtonScaleTest, APressThatLeavesTheButtonRestoresItsSizeWithoutAClick) {
    TLButtonScale& button = MakeButton();
    Frame();
    Press(At({}));
    // 300 units up is well outside the button, whose half height is 50. Leaving does not shrink
    // it; the release does, and it clicks only when it lands on the button.
    Move(At({0, 300}));
    EXPECT_FLOAT_EQ(Scale(button).x, 1.1f) << "still held";
    Release(At({0, 300}));
    ExpectScale(button, 1);
    EXPECT_EQ(clicks.calls, 0);
}

TEST_F(TLButtonScaleTest, EachButtonGetsItsOwnUiMaterial) {
    TLButtonScale& first = MakeButton("First", {-200, 0});
    TLButtonScale& second = MakeButton("Second", {200, 0});
    ASSERT_NE(first.image(), nullptr);
    const engine::Material* material = first.image()->material.Get();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, engine::Shader::kUIDefault);
    EXPECT_NE(material, second.image()->material.Get());

    // Grey is a setting on the material, so buttons sharing one would turn grey together.
    first.interactable(false);
    EXPECT_TRUE(IsGrey(first.image()->material.Get()));
    EXPECT_FALSE(IsGrey(second.image()->material.Get())) << "greying one button greys no other";
}

// One mouse button and whether the component should react to it.
struct MouseButtonCase {
    const char* name;
    engine::MouseButton button;
    bool takes;
};

class TLButtonScaleMouseTest : public TLButtonScaleTest,
                               public ::testing::WithParamInterface<MouseButtonCase> {};

TEST_P(TLButtonScaleMouseTest, OnlyThePrimaryButtonScalesAndClicks) {
    const MouseButtonCase& c = GetParam();
    UseMouse();
    TLButtonScale& button = MakeButton();
    Frame();
    MousePress(c.button, At({}));
    ExpectScale(button, c.takes ? 1.1f : 1);
    MouseRelease(c.button);
    ExpectScale(button, 1);
    EXPECT_EQ(clicks.calls, c.takes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TLButtonScaleMouseTest,
                         ::testing::Values(MouseButtonCase{"Left", engine::MouseButton::Left, true},
                                           MouseButtonCase{"Right", engine::MouseButton::Right, false},
                                           MouseButtonCase{"Middle", engine::MouseButton::Middle, false}),
                         [](const ::testing::TestParamInfo<MouseButtonCase>& p) {
                             // Used as the test's name suffix, so it must be unique and made of
                             // letters, digits or underscores.
                             return std::string(p.param.name);
                         });

TEST_F(TLButtonScaleTest, ALongPressFiresOnEverySchedulerTickWhileHeld) {
    TLButtonScale& button = MakeLongPressButton();
    Frame();
    // The scheduler entry already ticks before the press; the held state decides whether a tick
    // fires. Five ticks while held give five calls, and the three after the release add none.
    Ticks(3);
    EXPECT_EQ(longPresses.calls, 0) << "not held yet";

    Press(At({}));
    Ticks(5);
    EXPECT_EQ(longPresses.calls, 5);

    Release(At({}));
    Ticks(3);
    EXPECT_EQ(longPresses.calls, 5);
    EXPECT_EQ(clicks.calls, 0) << "no click listener on this one";
    EXPECT_FALSE(button.isDown());
}

TEST_F(TLButtonScaleTest, AButtonWithoutLongPressNeverFiresIt) {
    TLButtonScale& button = MakeButton();
    button.onLongPress.AddListener(longPresses.Listener());
    Frame();
    Press(At({}));
    Ticks(5);
    EXPECT_EQ(longPresses.calls, 0);
    // Listening to onLongPress is not enough: without the long press setting, enabling adds no
    // scheduler entry.
    EXPECT_EQ(schedule->Count(), 0u);
}

TEST_F(TLButtonScaleTest, TheLongPressEntryLivesOnlyWhileTheButtonIsEnabled) {
    TLButtonScale& button = MakeLongPressButton();
    // Entries are looked up by method and target together, so this has to bind the same method to
    // the same button as the component did.
    const auto loop = TLLoopHandler::Bind<&TLButtonScale::onLoop>(&button);
    const TLBasicSchedule* entry = schedule->GetSchedule(loop, &button);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->priority(), TLSchedule::SCHEDULE_PRIORITY);
    EXPECT_FALSE(entry->pasued());

    button.SetEnabled(false);
    // The lookup comes after one tick, as a disabled button's entry need not leave the schedule
    // before then. Enabling again adds an entry without waiting for a tick.
    Ticks(1);
    EXPECT_EQ(schedule->GetSchedule(loop, &button), nullptr);

    button.SetEnabled(true);
    EXPECT_NE(schedule->GetSchedule(loop, &button), nullptr);
    // Switched off in code while enabled: the entry still goes with the component.
    button.isLongPress(false);
    button.SetEnabled(false);
    Ticks(1);
    EXPECT_EQ(schedule->Count(), 0u);
}

TEST_F(TLButtonScaleTest, ANonInteractableButtonIsGreyAndIgnoresTaps) {
    TLButtonScale& button = MakeButton();
    Frame();
    engine::Material& material = *button.image()->material.Get();

    button.interactable(false);
    // Repeated on purpose: the grey keyword must be added only once, so that switching back on
    // leaves no copy behind to keep the button grey.
    button.interactable(false);
    EXPECT_EQ(std::count(material.keywords.begin(), material.keywords.end(),
                         std::string(engine::Shader::kGreyKeyword)),
              1);
    EXPECT_TRUE(material.DrawsGrey());

    Press(At({}));
    ExpectScale(button, 1);
    Release(At({}));
    EXPECT_EQ(clicks.calls, 0);

    button.interactable(true);
    EXPECT_FALSE(IsGrey(&material));
    Tap(At({}));
    EXPECT_EQ(clicks.calls, 1);
}

TEST_F(TLButtonScaleTest, AButtonMadeNonInteractableWhileHeldStaysBigUntilSwitchedOffAndOn) {
    TLButtonScale& button = MakeButton();
    Frame();
    Press(At({}));
    button.interactable(false);
    // A button that is not interactable ignores the release as well as the press, so it keeps its
    // enlarged size and held state. Enabling it again resets both.
    Release(At({}));
    ExpectScale(button, 1.1f);
    EXPECT_TRUE(button.isDown());

    button.SetEnabled(false);
    button.SetEnabled(true);
    ExpectScale(button, 1);
    EXPECT_FALSE(button.isDown());
}

TEST_F(TLButtonScaleTest, AHeldLongPressDoesNotFireWhileNotInteractable) {
    TLButtonScale& button = MakeLongPressButton();
    Frame();
    Press(At({}));
    Ticks(2);
    button.interactable(false);
    Release(At({}));
    // The ignored release leaves the button held, so only the interactable check keeps these four
    // ticks silent; the count stays at the two from before.
    Ticks(4);
    EXPECT_EQ(longPresses.calls, 2);
}

TEST_F(TLButtonScaleTest, AnImageWithoutAMaterialGetsItsOwnWhenGreyed) {
    TLButtonScale& button = MakeButton();
    engine::Image& image = *button.image();
    engine::Image& other = MakeImage("Other", canvas->gameObject(), {200, 100}, {0, 300});
    image.material.Reset(); // as with an image named in a template, which made none

    button.interactable(false);
    ASSERT_NE(image.material.Get(), nullptr);
    EXPECT_TRUE(IsGrey(image.material.Get()));
    // The button was given a new material of its own, so the other image, which has none either,
    // is left untouched.
    EXPECT_EQ(other.material.Get(), nullptr);
}

} // namespace
