/*
 * Boots the whole game, loads "s2" and looks at the darkness around the lamp in two ways: as
 * pixels drawn by the software renderer and as the values of the camera's vignette component.
 * SetUp has the renderer in place before the scene loads.
 */
#include "game/LaunchTestSupport.h"
#include "support/GoldenImage.h"

#include "game/core/KHEvent.h"

#include "framework/core/TLEventManager.h"
#include "framework/effects/TLVignetteComponent.h"

#include "engine/fsm/StateMachine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"

#include <array>
#include <memory>

namespace {

// s2 "the dark study" as shipped: the study lies in the dark, lit only around the lamp on the
// desk, until the lamp is lit.
class DarkStudyTest : public launch_test::GameBoot {
protected:
    void SetUp() override {
        GameBoot::SetUp();
        Frames(1);
        KHUserDataManager::SP().ChangeLevelDataType("s1");
        renderer_ = engine::SoftwareRenderer::Create(360, 640);
        // RenderSystem needs a renderer to draw with; a failed ASSERT in SetUp also keeps the test
        // body from running.
        ASSERT_TRUE(renderer_);
        system_ = engine::RenderSystem::Install(*world_, *renderer_);
        LoadScene("s2");
        Frames(2);
        // Reports made while booting and loading are dropped, so a test sees only those it causes.
        problems_.clear();
    }

    TLVignetteComponent* Vignette() const { return Find<TLVignetteComponent>("Main Camera"); }

    // Also called for its effect alone: the tests draw a frame before they read UvPos.
    engine::SurfacePtr Picture() {
        system_->RenderFrame();
        return renderer_->ReadPixels();
    }

    // Declared before the system that draws with it, so it is destroyed after it.
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::shared_ptr<engine::RenderSystem> system_;
};

// The room without the HUD: the desk and its lamp in a pool of light, the bookshelf fading into
// the dark.
TEST_F(DarkStudyTest, TheFirstStageMatchesTheGoldenFrame) {
    engine::SurfacePtr frame = Picture();
    ASSERT_TRUE(frame);
    golden::ExpectMatchesGolden(*frame, "s2_dark_study");
}

TEST_F(DarkStudyTest, TheLitCircleStaysOnTheLampWhileTheCameraMovesAway) {
    TLVignetteComponent* vignette = Vignette();
    ASSERT_NE(vignette, nullptr);
    Picture();
    const engine::Vec2 onStage1 = vignette->UvPos();
    EXPECT_GT(onStage1.x, 0.1f);
    EXPECT_LT(onStage1.x, 0.3f) << "the lamp stands on the left of the desk";

    const std::array<engine::Variant, 1> step{engine::Variant(1)};
    TLEventManager::SP->ExecuteEvent(KHEvent::ChangeStage, step);
    // Gives the camera time to reach the next stage before the position is read.
    Frames(60);
    Picture();
    // The picture spans 0 to 1, so a value below -1 lies more than a full picture width beyond its
    // left edge.
    EXPECT_LT(vignette->UvPos().x, -1) << "stage 2 lies a screen to the right: the lamp is off to the left";
    EXPECT_FLOAT_EQ(vignette->UvPos().y, onStage1.y);
}

TEST_F(DarkStudyTest, LightingTheLampTakesTheDarknessAway) {
    TLVignetteComponent* vignette = Vignette();
    ASSERT_NE(vignette, nullptr);
    auto* lamp = Find<engine::StateMachine>("Level/Stage1/Lamp");
    ASSERT_NE(lamp, nullptr);
    lamp->SendEvent("Powered");
    Frames(1);
    EXPECT_FLOAT_EQ(vignette->Intensity(), -0.01f);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems_.empty()) << problems_.front();

    engine::SurfacePtr lit = Picture();
    vignette->SetEnabled(false);
    engine::SurfacePtr without = Picture();
    ASSERT_TRUE(lit && without);
    // With the lamp lit, the enabled vignette must change no pixel: the frame has to equal one
    // drawn with the component switched off.
    EXPECT_EQ(golden::CountDifferences(*lit, *without), 0);
}

} // namespace
