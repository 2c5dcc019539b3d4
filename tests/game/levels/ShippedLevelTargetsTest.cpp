#include "../LaunchTestSupport.h"

#include "game/core/KHEvent.h"
#include "game/core/LevelVoCfgMgr.h"
#include "game/core/RaiseEvent.h"
#include "game/level/LevelScene.h"

#include "framework/ui/TLButtonScale.h"

#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/UiRaycaster.h"
#include "engine/fsm/StateMachine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using launch_test::GameBoot;

// A scripted object a finger must reach: how much of it the screen shows, and how much of that
// the HUD (buttons, bag bar, banners) covers.
struct Reach {
    int shown = 0;
    int covered = 0;
};

class ShippedLevelTargetsTest : public GameBoot {
protected:
    // The UI as the window's host has it: laid out each frame and hit before the world.
    void SetUp() override {
        GameBoot::SetUp();
        ui_ = engine::UiSystem::Install(*world_);
        uiRaycaster_ = std::make_unique<engine::UiRaycaster>(ui_);
    }
    void TearDown() override {
        GameBoot::TearDown();
        uiRaycaster_.reset();
        ui_.reset();
    }
    // A new process: a new world, with the UI as the host installs it.
    void Relaunch() {
        uiRaycaster_.reset();
        ui_.reset();
        GameBoot::Relaunch();
        ui_ = engine::UiSystem::Install(*world_);
        uiRaycaster_ = std::make_unique<engine::UiRaycaster>(ui_);
    }

    static constexpr int kStep = 8;              // screen pixels between sampled points
    static constexpr double kMostCovered = 0.10; // of a target's visible area

    // Every active object with a collider and a machine, i.e. everything a tap or a drop is for.
    static void CollectTargets(const engine::GameObject& object,
                               std::vector<const engine::GameObject*>& out) {
        if (!object.ActiveInHierarchy()) return;
        if (object.GetComponent<engine::Collider2D>() && object.GetComponent<engine::StateMachine>())
            out.push_back(&object);
        for (const auto& child : object.Children())
            CollectTargets(*child, out);
    }

    std::vector<const engine::GameObject*> Targets() const {
        std::vector<const engine::GameObject*> targets;
        for (const auto& root : world_->ActiveScene()->Roots())
            CollectTargets(*root, targets);
        return targets;
    }

    // The front-most thing under a screen point, as the finger's raycast finds it.
    static const engine::GameObject* FrontMost(engine::Vec2 screen) {
        engine::EventSystem* events = engine::EventSystem::current();
        engine::PointerEventData pointer(events);
        pointer.position = screen;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }

    // Samples the screen; a target's point counts as covered when a UI object is hit first there.
    std::map<std::string, Reach> MeasureReach() const {
        const engine::Camera* camera = engine::Camera::Main();
        const std::vector<const engine::GameObject*> targets = Targets();
        std::map<std::string, Reach> reach;
        for (int y = kStep / 2; y < engine::Screen::Height(); y += kStep) {
            for (int x = kStep / 2; x < engine::Screen::Width(); x += kStep) {
                const engine::Vec2 screen{static_cast<float>(x), static_cast<float>(y)};
                const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
                const engine::GameObject* front = nullptr;
                bool sampled = false;
                for (const engine::GameObject* target : targets) {
                    if (!target->GetComponent<engine::Collider2D>()->OverlapPoint({world.x, world.y}))
                        continue;
                    if (!sampled) front = FrontMost(screen), sampled = true;
                    Reach& r = reach[target->Path()];
                    ++r.shown;
                    if (front && front->GetComponent<engine::RectTransform>()) ++r.covered;
                }
            }
        }
        return reach;
    }

    // Plays the level from its first stage to its last, measuring each stage.
    std::string CoveredTargets(const std::string& level) {
        LoadScene(level);
        Frames(3);
        const LevelScene* scene = Find<LevelScene>("Level");
        EXPECT_NE(scene, nullptr) << level;
        if (!scene) return "";
        std::ostringstream covered;
        std::size_t measured = 0;
        for (std::int32_t stage = 1; stage <= scene->m_TotalStage; ++stage) {
            RaiseEvent(KHEvent::ChangeStage, 0, stage);
            Frames(3);
            const std::map<std::string, Reach> reach = MeasureReach();
            measured += reach.size();
            for (const auto& [path, r] : reach)
                if (r.covered > kMostCovered * r.shown)
                    covered << level << " stage " << stage << ": " << path << " "
                            << (100 * r.covered / r.shown) << "% under the HUD\n";
        }
        EXPECT_GT(measured, 0u) << level << ": no target on any stage";
        return covered.str();
    }

    std::shared_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::UiRaycaster> uiRaycaster_;
};

TEST_F(ShippedLevelTargetsTest, AFingerReachesEveryTapAndDropTargetOnEveryStageAndScreen) {
    // The first run's opening, with its guide read: later runs start at the title.
    Frames(3);
    TLButtonScale* gotIt = Find<TLButtonScale>("TLUICanvas/GuidePanel/Box/Ok");
    ASSERT_NE(gotIt, nullptr);
    engine::PointerEventData click(engine::EventSystem::current());
    gotIt->OnPointerClick(click);
    Frames(1);

    const std::vector<std::pair<int, int>> screens = {{720, 1280}, {1080, 2400}, {1536, 2048}};
    for (const auto& [width, height] : screens) {
        // The canvas fits itself to the screen the program starts on.
        screen_[0] = width;
        screen_[1] = height;
        Relaunch();
        Frames(3);
        for (const auto& [id, level] : LevelVoCfgMgr::SP().ItemTable())
            EXPECT_EQ(CoveredTargets(level->Path), "") << "on " << width << "x" << height;
    }
}

} // namespace
