#include "app/GameHost.h"
#include "app/Options.h"
#include "app/bench/MeasuredLoop.h"

#include "game/core/BagItemCombineVoCfgMgr.h"
#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/core/RaiseEvent.h"
#include "game/inventory/BagItem.h"
#include "game/inventory/BagPanelCtrl.h"

#include "framework/drag/DragManager.h"
#include "framework/ui/TLUIEvent.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kItems = 16;
constexpr float kFrame = 1.0f / 60;
// Icons of the shipped item atlas, used in turn by the 16 kinds of item.
constexpr const char* kIcons[] = {"Key",    "BrassKey", "BatteryA", "BatteryB", "Battery",  "Coin", "Note",
                                  "Trophy", "Hat",      "Scarf",    "Shoe",     "Umbrella", "Star"};

// Sixteen kinds of item, none of which piles or combines.
std::string ItemRows() {
    std::string rows = "[";
    for (int i = 0; i < kItems; ++i)
        rows += fmt::format(R"({}{{"ID": {}, "IconUrl": "{}", "UseTarget": ["Door"], "NumPile": 1}})",
                            i ? "," : "", 9001 + i, kIcons[i % std::size(kIcons)]);
    return rows + "]";
}

// The finger's centre over a UI rectangle, in screen pixels.
engine::Vec2 ScreenCentre(engine::RectTransform& rect) {
    engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->rootCanvas()->EventCamera() : nullptr;
    const auto corners = rect.GetWorldCorners();
    return engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
}

// The shipped game's first room as a player sees it, drawn by the software renderer at 720x1280,
// with a finger moving over the room every frame. With the UI: the HUD, a bag holding 16 kinds of
// item and the first of them dragged out under the finger. Without: the HUD is gone and the same
// finger moves over the bare room.
class LevelFrame {
public:
    explicit LevelFrame(bool withUi) {
        dataDir_ = std::filesystem::temp_directory_path() / fmt::format("lockroom-bench-{}", ::getpid());
        std::filesystem::remove_all(dataDir_);
        app::Options options;
        options.verb = "bench";
        options.dataDir = dataDir_.string();
        options.scene = "s1";
        options.ads = "none";
        host_ = std::make_unique<app::GameHost>(options);
        if (host_->BootOrExitCode() != 0) return;
        auto renderer = engine::SoftwareRenderer::Create(kWidth, kHeight);
        pixels_ = renderer.get();
        host_->UseRenderer(std::move(renderer));
        KHUserDataManager::SP().SetIsGuide(true); // no first-run guide over the room
        Frames(3);
        if (withUi) {
            ready_ = FillBagAndStartDrag();
            engine::Input::MoveFinger(0, kOverRoom[0]);
        } else {
            RaiseEvent(TLUIEvent::UIDestory, KHUIConfig::GameUI);
            engine::Input::PressFinger(0, kOverRoom[0]);
            ready_ = true;
        }
        Frames(30); // settle: tweens, layout buffers at their full size
    }
    ~LevelFrame() {
        DragManager::SP().ForceDestroy(); // the manager outlives this run
        engine::Input::ReleaseFinger(0, kOverRoom[0]);
        host_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    LevelFrame(const LevelFrame&) = delete;
    LevelFrame& operator=(const LevelFrame&) = delete;

    bool Ready() const { return ready_; }
    bool Dragging() const { return DragManager::SP().IsDragging(); }

    // One steady frame, drawn: the finger moves to the other of two places over the room.
    __attribute__((noinline)) void RunOneLevelFrame() {
        engine::Input::MoveFinger(0, kOverRoom[++frame_ % 2]);
        host_->Frame(kFrame);
        if (pixels_) pixels_->Rasterise();
    }

private:
    static constexpr engine::Vec2 kOverRoom[2] = {{300, 640}, {420, 720}};
    engine::SoftwareRenderer* pixels_ = nullptr; // the host's

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            host_->Frame(kFrame);
    }

    bool FillBagAndStartDrag() {
        auto* bag = dynamic_cast<BagPanelCtrl*>(TLUIMananger::SP().GetUICtrl(KHUIConfig::BagPanel));
        if (!bag || !items_.Init(ItemRows()) || !combines_.Init("[]")) return false;
        bag->UseTables(items_, combines_);
        for (int i = 0; i < kItems; ++i)
            RaiseEvent("DVAddItem", 9001 + i);
        Frames(2);
        BagItem* first = bag->ItemOf(9001);
        auto* slot = first ? dynamic_cast<engine::RectTransform*>(&first->transform()) : nullptr;
        if (!slot || bag->ItemCount() != kItems) return false;
        // Pulled up out of the bag, as a player does.
        engine::Vec2 at = ScreenCentre(*slot);
        engine::Input::PressFinger(0, at);
        Frames(1);
        for (int step = 0; step < 8; ++step) {
            at.y += 30;
            engine::Input::MoveFinger(0, at);
            Frames(1);
        }
        return DragManager::SP().IsDragging();
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<app::GameHost> host_;
    BagItemVoCfgMgr items_;
    BagItemCombineVoCfgMgr combines_;
    int frame_ = 0;
    bool ready_ = false;
};

void Run(benchmark::State& state, bool withUi) {
    LevelFrame level(withUi);
    if (!level.Ready()) {
        state.SkipWithError("the level, its bag or the drag did not come up");
        return;
    }
    for (int warm = 0; warm < 60; ++warm)
        level.RunOneLevelFrame();
    bench::MeasuredLoop measured;
    for (auto _ : state)
        level.RunOneLevelFrame();
    measured.Report(state);
    state.counters["dragging"] = level.Dragging() ? 1 : 0;
}

void LevelFrameWithHudBagOf16AndDrag(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(LevelFrameWithHudBagOf16AndDrag)->Unit(benchmark::kMicrosecond);

void LevelFrameWithoutUi(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(LevelFrameWithoutUi)->Unit(benchmark::kMicrosecond);

} // namespace
