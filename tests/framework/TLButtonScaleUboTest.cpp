/*
 * Drives a scene-sprite button with simulated taps and checks its scale, sprite, sounds, clicks
 * and long-press calls. SetUp builds the camera with its 2D raycaster, then an audio manager
 * published through TLAudioManager::SP, then a trace listener that turns audio events into strings
 * such as "play Beep". The tests make their button through MakeButton and press at kCentre, where
 * the object lies under the camera. Ticks advances the scheduler that paces long presses.
 */
#include "TLButtonTestSupport.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/ui/UboButtonScale.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Trace.h"
#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Lines = std::vector<std::string>;

// A scene sprite under a camera of 128 screen pixels a world unit, centred on the screen, with
// the audio manager on silent output and its sound requests journalled.
class UboButtonScaleTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        engine::Audio::UseSilent();
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/audio");
        AddSceneCamera<engine::Physics2DRaycasterBase>();
        audio = std::make_unique<TLAudioManager>(world->CreateGameObject("AudioRoot"));
        TLAudioManager::SP = audio.get();
        // The listener captures this, so its handle is kept for TearDown to remove it before the
        // fixture goes.
        trace = engine::Trace::AddListener([this](const nlohmann::json& e) {
            if (e["type"] == "audio")
                sounds.push_back(e["action"].get<std::string>() + " " + e["name"].get<std::string>());
        });
    }
    void TearDown() override {
        engine::Trace::RemoveListener(trace);
        // The static pointer is cleared before the manager is destroyed, so it never points at a
        // dead object.
        TLAudioManager::SP = nullptr;
        audio.reset();
        ButtonsTest::TearDown();
    }

    // A sprite object with a collider and the button, set up before it is enabled.
    template <class Setup> UboButtonScale& MakeButton(Setup setup) {
        engine::GameObject& object = world->CreateGameObject("Lever");
        object.AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Ref<engine::Sprite>(&MakeSprite("Idle"));
        object.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        // Setup runs while the object is inactive, so sounds, swap sprites and the long-press flag
        // are in place when the button is enabled.
        auto& button = AddBeforeEnable<UboButtonScale>(object, setup);
        button.onClick.AddListener(clicks.Listener());
        Frame();
        engine::Physics2D::SyncTransforms();
        return button;
    }
    static engine::Ref<engine::AudioClip> Clip(const char* path) {
        return engine::Ref<engine::AudioClip>(engine::AudioClip::Load(path));
    }
    static const engine::Sprite* Shown(const UboButtonScale& button) {
        return button.gameObject().GetComponent<engine::SpriteRenderer>()->sprite.Get();
    }
    static const engine::Vec2 kCentre;

    std::unique_ptr<TLAudioManager> audio;
    Lines sounds;
    int trace = 0;
    CallCounter clicks;
};

// An orthographic size of 5 shows 10 world units in height, so at 128 pixels a unit the screen is
// 1280 high and its middle is y 640. The one-unit collider at the origin covers x 296 to 424 and y
// 576 to 704 around this point.
const engine::Vec2 UboButtonScaleTest::kCentre{360, 640};

TEST_F(UboButtonScaleTest, ATapScalesSwapsSpritesPlaysTheClickSoundAndClicks) {
    engine::Sprite& down = MakeSprite("Down");
    engine::Sprite& up = MakeSprite("Up");
    UboButtonScale& button = MakeButton([&](UboButtonScale& b) {
        b.BtnAudio = Clip("Audio/Beep");
        b.downImg(engine::Ref<engine::Sprite>(&down));
        b.upImg(engine::Ref<engine::Sprite>(&up));
    });
    ASSERT_NE(button.image(), nullptr);
    ASSERT_NE(button.image()->GetMaterial(), nullptr);
    EXPECT_EQ(button.image()->GetMaterial()->shader, engine::Shader::kUIDefault);

    Press(kCentre);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1.1f);
    EXPECT_EQ(Shown(button), &down);
    Release(kCentre);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1);
    // The release leaves the up sprite showing; the idle sprite from before the press does not
    // come back.
    EXPECT_EQ(Shown(button), &up);
    EXPECT_EQ(clicks.calls, 1);
    EXPECT_EQ(sounds, (Lines{"play Beep"}));
}

TEST_F(UboButtonScaleTest, WithoutSwapSpritesTheSpriteStays) {
    UboButtonScale& button = MakeButton([](UboButtonScale&) {});
    const engine::Sprite* idle = Shown(button);
    Tap(kCentre);
    EXPECT_EQ(Shown(button), idle);
    EXPECT_EQ(clicks.calls, 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(UboButtonScaleTest, ALongPressLoopsItsSoundWhileHeldAndFiresEachTick) {
    CallCounter longPresses;
    UboButtonScale& button = MakeButton([](UboButtonScale& b) {
        b.isLongPress(true);
        b.LongAudio = Clip("Audio/Hum");
    });
    button.onLongPress.AddListener(longPresses.Listener());

    Press(kCentre);
    EXPECT_NE(audio->FindLoop("Hum"), nullptr);
    Ticks(4);
    // One call for each scheduler update; the press itself adds none, or the count would be 5.
    EXPECT_EQ(longPresses.calls, 4);
    Release(kCentre);
    EXPECT_EQ(audio->FindLoop("Hum"), nullptr);
    Ticks(2);
    EXPECT_EQ(longPresses.calls, 4);
}

TEST_F(UboButtonScaleTest, SwitchingOffAHeldLongPressStopsItsSound) {
    UboButtonScale& button = MakeButton([](UboButtonScale& b) {
        b.isLongPress(true);
        b.LongAudio = Clip("Audio/Hum");
    });
    Press(kCentre);
    button.interactable(false); // the release is ignored from here
    Release(kCentre);
    EXPECT_NE(audio->FindLoop("Hum"), nullptr);
    // With the release ignored, disabling the button is what ends the loop and puts the scale back
    // to 1.
    button.SetEnabled(false);
    EXPECT_EQ(audio->FindLoop("Hum"), nullptr);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 1);
}

TEST_F(UboButtonScaleTest, ANonInteractableSpriteIsGreyAndIgnoresTaps) {
    UboButtonScale& button = MakeButton([](UboButtonScale& b) { b.BtnAudio = Clip("Audio/Beep"); });
    button.interactable(false);
    EXPECT_TRUE(button.image()->GetMaterial()->DrawsGrey());
    Tap(kCentre);
    EXPECT_EQ(clicks.calls, 0);
    EXPECT_TRUE(sounds.empty());
    button.interactable(true);
    // IsGrey is also false for a null material, so the check holds whether the button drops its
    // material or clears the keyword.
    EXPECT_FALSE(IsGrey(button.image()->GetMaterial()));
}

} // namespace
