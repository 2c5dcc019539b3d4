#pragma once

#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLLaunchApp.h"
#include "framework/ui/TLUICtrlTemplate.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/resources/TypeRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tlui_test {

class UiTestLaunch : public TLLaunchApp {
public:
    void StartUp() override {}
};

// What the panels did, in order, across every controller and view of a case.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class TestPanelView : public TLUIBaseView {
public:
    void Show() override {
        Journal().push_back("view.Show");
        TLUIBaseView::Show();
    }
};

class TestLinkedView : public TLUIBaseView {};

template <class TView> class RecordingCtrlOf : public TLUICtrlTemplate<TView> {
public:
    using TLUICtrlTemplate<TView>::TLUICtrlTemplate;
    int createdCount = 0;
    int showedCount = 0;
    int hidedCount = 0;
    int destoryedCount = 0;
    bool viewReachableInDestoryed = false;
    bool hideInCreated = false;

protected:
    void created() override {
        ++createdCount;
        Journal().push_back("created");
        if (hideInCreated) {
            const std::array<engine::Variant, 1> args{engine::Variant(this->m_uivo.UIID)};
            TLEventManager::SP->ExecuteEvent(TLUIEvent::UIHide, args);
        }
    }
    void showed() override {
        ++showedCount;
        Journal().push_back("showed");
    }
    void hided() override {
        ++hidedCount;
        Journal().push_back("hided");
    }
    void destoryed() override {
        ++destoryedCount;
        viewReachableInDestoryed = this->IsUILoaded();
        Journal().push_back("destoryed");
    }
};
using RecordingCtrl = RecordingCtrlOf<TestPanelView>;
using LinkedCtrl = RecordingCtrlOf<TestLinkedView>;

// A director booted on the UI fixture content, with a scene loaded and a fresh UI registry.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Application::SetFocused(true);
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        engine::TypeBuilder<TestPanelView>("TestPanelView", "TLUIBaseView");
        engine::TypeBuilder<TestLinkedView>("TestLinkedView", "TLUIBaseView");
        engine::TypeRegistry::Instance().AddClass<UiTestLaunch, TLLaunchApp>("Tests", "UiTestLaunch");
        engine::Screen::SetSize(screenWidth_, screenHeight_);
        engine::Screen::ClearSafeArea();
        Journal().clear();
        logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) problems_.emplace_back(line);
        });
        world_ = std::make_unique<engine::World>(engine::AssetLoader::Sources());
        engine::Resources::SetRoot(std::string(LOCKROOM_FIXTURES_DIR) + "/" + root_);
        engine::Resources::ClearCache();
        TLDirector::Initialize();
        TLUIMananger::SP().Restart();
        if (!firstScene_.empty()) {
            world_->LoadScene(firstScene_);
            Frames(1);
        }
    }
    void TearDown() override {
        TLUIMananger::SP().Restart();
        TLDirector::Shutdown();
        world_.reset();
        engine::Log::RemoveSink(logSink_);
        engine::Resources::SetRoot("content");
        engine::Resources::ClearCache();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world_->Frame(kFrame);
    }
    static void Raise(const char* tag, std::int32_t id) {
        const std::array<engine::Variant, 1> args{engine::Variant(id)};
        TLEventManager::SP->ExecuteEvent(tag, args);
    }
    template <class Ctrl = RecordingCtrl>
    std::shared_ptr<Ctrl> Register(std::int32_t id, const std::string& url, std::int32_t order = 0) {
        auto ctrl = std::make_shared<Ctrl>(TLUIVo{id, url, order, false});
        EXPECT_TRUE(TLUIMananger::SP().RegisterUICtrl(id, ctrl));
        return ctrl;
    }

    // Derived fixtures change these in their constructors.
    std::string root_ = "framework-ui";
    std::string firstScene_ = "First";
    int screenWidth_ = 640;
    int screenHeight_ = 1136;

    std::unique_ptr<engine::World> world_;
    std::vector<std::string> problems_;
    int logSink_ = 0;
};

} // namespace tlui_test
