/*
 * Checks that a canvas-matching component copies the director's resolution and match value into
 * the canvas scaler beside it once a frame has run, and that without a scaler it reports one
 * problem instead.
 */
#include "TLUIFixture.h"

#include "framework/core/TLEngineConfig.h"
#include "framework/ui/TLCanvasMatch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using namespace tlui_test;

namespace {

class CanvasMatchTest : public UiFixture {
protected:
    // Set in the constructor, which the test framework runs before SetUp.
    CanvasMatchTest() {
        // A tall screen: the director matches the width, unlike the scaler's defaults.
        screenWidth_ = 640;
        screenHeight_ = 1600;
    }
};

TEST_F(CanvasMatchTest, StartGivesTheScalerTheFrameworksResolutionAndMatch) {
    engine::GameObject& object = world_->CreateGameObject("Popup");
    object.ReplaceTransform(std::make_unique<engine::RectTransform>());
    object.AddComponent<engine::Canvas>();
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    // Mode and match start at values other than those expected below, so the checks cannot pass on
    // settings left untouched.
    scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
    scaler->matchWidthOrHeight = 0.5f;
    object.AddComponent<TLCanvasMatch>();
    Frames(1);

    EXPECT_EQ(TLDirector::SP->MatchWidthOrHeight(), 0.0f);
    EXPECT_EQ(scaler->uiScaleMode, engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->screenMatchMode, engine::ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(scaler->referenceResolution, TLDirector::SP->EngineConfig()->ReferenceResolution());
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    EXPECT_FLOAT_EQ(object.GetComponent<engine::Canvas>()->scaleFactor, 1.0f); // 640 wide on 640 pixels
}

TEST_F(CanvasMatchTest, WithoutAScalerItWarnsAndDoesNothing) {
    // Problems logged before this point are dropped, so the count of one belongs to this
    // component.
    problems_.clear();
    engine::GameObject& object = world_->CreateGameObject("Bare");
    object.AddComponent<TLCanvasMatch>();
    Frames(1);
    ASSERT_EQ(problems_.size(), 1u);
    // The warning has to name the object, so that the canvas at fault can be found.
    EXPECT_NE(problems_[0].find("Bare"), std::string::npos);
}

} // namespace
