/*
 * Plays the level scene, the stage selection guide and the guide's mask from outside, by raising
 * events, pressing fingers and asking the mask about single points. Results are read from the
 * camera's position, the objects left in the world, the active scene and the interface events
 * recorded in `journal_` or by handlers added in the test. Frames are run between steps, because
 * much of the work is done on the next frame rather than in the call.
 */
#include "game/levels/DVLevelScene.h"
#include "game/levels/DVSSGuide.h"
#include "game/levels/StartGuide.h"

#include "game/support/LevelFixture.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"

#include "framework/ui/TLUIEvent.h"

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using level_test::LevelFixture;

class DVLevelSceneTest : public LevelFixture {
protected:
    // A rectangle on an overlay canvas, where canvas units are screen pixels.
    engine::RectTransform& Rect(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                engine::Vec2 size) {
        engine::GameObject& object = world_->CreateGameObject(name, parent);
        auto& rt = static_cast<engine::RectTransform&>(
            object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
        // With both anchors on the parent's lower left corner, `at` is measured from that corner
        // and sizeDelta is the full size rather than an addition to the parent's.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.sizeDelta = size;
        rt.anchoredPosition = at;
        return rt;
    }
};

TEST_F(DVLevelSceneTest, ShowsTheHudButNoGuideAndMovesBetweenStages) {
    LoadScene("DVThreeStages");
    Frames(1);
    EXPECT_EQ(Raised("TLUIShow"), (std::vector<std::string>{"TLUIShow 1", "TLUIShow 1"}))
        << "the HUD when created and again at the first frame; never the guide panel";
    EXPECT_FALSE(KHUserDataManager::SP().IsGuide());
    EXPECT_FLOAT_EQ(CameraX(), 0);
    Raise(KHEvent::ChangeStage, {engine::Variant(1)});
    EXPECT_FLOAT_EQ(CameraX(), 8.55f);
    // Both forms of the event end on a multiple of 8.55: a lone 1 goes one stage on, while 0
    // followed by 3 lands on the third stage, 2 x 8.55 = 17.1.
    Raise(KHEvent::ChangeStage, {engine::Variant(0), engine::Variant(3)});
    EXPECT_FLOAT_EQ(CameraX(), 17.1f);

    // Over: everything but the camera goes one frame later, with the HUD and the wardrobe panel.
    journal_.clear();
    Raise(KHEvent::GameOver);
    Frames(1);
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Main Camera"});
    EXPECT_EQ(Raised("TLUIDestory"), (std::vector<std::string>{"TLUIDestory 1", "TLUIDestory 10"}));
}

TEST_F(DVLevelSceneTest, TheStageSelectionGuideStartsTheFirstLevelFromItsSpotOnly) {
    struct Case {
        float offset;
        bool starts;
    };
    LevelManager::SP().Init();
    for (const Case c : {Case{0.5f, true}, Case{0.51f, false}, Case{-0.5f, true}}) {
        SCOPED_TRACE(c.offset);
        // A case that starts the level leaves "OneStage" active, so each one begins again from the
        // empty scene.
        LoadScene("Empty");
        engine::GameObject& guide = world_->CreateGameObject("Guide");
        // The guide stays at the origin, so the spot's local position (1, 2) is also its place in
        // the world.
        world_->CreateGameObject("Spot", &guide).transform().localPosition = {1, 2, 0};
        engine::GameObject& bookmark = world_->CreateGameObject("Bookmark");
        world_->CreateGameObject("Face", &bookmark);
        auto* ss = guide.AddComponent<DVSSGuide>();
        ss->Level1 = engine::Ref<engine::GameObject>(&bookmark);
        Frames(1);
        // Fingers are given in screen pixels, so the world point is converted first. Offsets of
        // 0.5 and -0.5 still count as on the spot, 0.51 does not.
        const engine::Vec3 screen = MainCamera().WorldToScreenPoint({1 + c.offset, 2, 0});
        engine::Input::PressFinger(0, {screen.x, screen.y});
        // Press and release need a frame between them, or the guide would never see the finger
        // down.
        Frames(1);
        engine::Input::ReleaseFinger(0, {screen.x, screen.y});
        // Read before a frame has handled the release, so this is the effect of the press: the
        // bookmark's first child shrinks to 0.95.
        EXPECT_FLOAT_EQ(bookmark.Children().front()->transform().localScale.x, c.starts ? 0.95f : 1.0f);
        Frames(2);
        EXPECT_EQ(ActiveSceneName(), c.starts ? "OneStage" : "Empty");
    }
    // A square, not a circle: (0.5, -0.5) is about 0.71 from the centre and still inside, while
    // 0.6 on one axis is enough to be outside.
    EXPECT_TRUE(DVSSGuide::PosContain({0, 0}, {0.5f, -0.5f}));
    EXPECT_FALSE(DVSSGuide::PosContain({0, 0}, {0.5f, 0.6f}));
}

TEST_F(DVLevelSceneTest, TheStageSelectionGuideIsGoneOnceTheFirstPlayGuideIsDone) {
    // Has to be set before the frame below, in which the guide looks at it and removes itself.
    KHUserDataManager::SP().SetIsGuide(true);
    LoadScene("Empty");
    engine::GameObject& guide = world_->CreateGameObject("Guide");
    guide.AddComponent<DVSSGuide>();
    Frames(1);
    EXPECT_EQ(world_->FindByPath("Guide"), nullptr);
}

TEST_F(DVLevelSceneTest, TheGuideMaskLetsTouchesThroughItsHoleOnly) {
    LoadScene("Empty");
    engine::RectTransform& canvas = Rect("Canvas", nullptr, {0, 0}, {640, 1136});
    canvas.gameObject().AddComponent<engine::Canvas>();
    engine::RectTransform& hole = Rect("Hole", &canvas.gameObject(), {200, 300}, {100, 80});
    auto* mask =
        Rect("Mask", &canvas.gameObject(), {0, 0}, {640, 1136}).gameObject().AddComponent<StartGuide>();
    Frames(1);
    EXPECT_TRUE(mask->IsRaycastLocationValid({10, 10}, nullptr)) << "no hole yet: the mask takes every touch";
    mask->ChangePosTo("Canvas/Hole");
    EXPECT_EQ(mask->_targetArea.Get(), &hole);
    // False means the touch passes through the mask. The 100 by 80 hole is centred on (200, 300)
    // and so covers x from 150 to 250; the point at 260 further down misses it by 10.
    EXPECT_FALSE(mask->IsRaycastLocationValid({200, 300}, nullptr));
    // The question itself sets `move`, so each check of it belongs to the call just before.
    EXPECT_TRUE(mask->move);
    EXPECT_TRUE(mask->IsRaycastLocationValid({260, 300}, nullptr));
    EXPECT_FALSE(mask->move);

    // The guide's button confirms the item on show; its end marks the guide done.
    journal_.clear();
    std::vector<std::string> added;
    // Serves only as the key under which both handlers are added, so that one call can remove them
    // at the end.
    const TLIdentity owner;
    TLEventManager::SP->AddEvent(
        KHEvent::BagAddItem, [&added](const std::string& tag, TLEventArgs) { added.push_back(tag); }, &owner);
    TLEventManager::SP->AddEvent(
        TLUIEvent::UIHide,
        [&added](const std::string& tag, TLEventArgs args) {
            added.push_back(tag + " " + std::to_string(args[0].AsInt()));
        },
        &owner);
    mask->OnClickBtn();
    // One list for both events, so their order is checked too: the item is added before the panel
    // is hidden.
    EXPECT_EQ(added, (std::vector<std::string>{"BagAddItem", "TLUIHide 5"}));
    engine::GameObject& hand = world_->CreateGameObject("Hand");
    mask->OnGuide(&hand);
    EXPECT_TRUE(hand.ActiveSelf());
    mask->OnGuideEnd();
    EXPECT_TRUE(KHUserDataManager::SP().IsGuide());
    // The same call now hides the hand, because OnGuideEnd has marked the guide as done.
    mask->OnGuide(&hand);
    EXPECT_FALSE(hand.ActiveSelf());
    // The handlers hold a reference to the local `added`, so they must be gone before the test
    // returns.
    TLEventManager::SP->RemoveAllEvent(&owner);
}

} // namespace
