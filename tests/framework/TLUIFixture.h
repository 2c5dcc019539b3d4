/*
 * Boots a test world on the UI fixture content and supplies panels that record what happens to
 * them. The controllers count their hooks and, together with the panel view, append to one shared
 * journal, so a case can check the order of calls across objects. SetUp registers the types,
 * boots, restarts the UI registry and loads the first scene; after that a case registers
 * controllers and raises events by id.
 */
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

#include "support/BootedWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tlui_test {

class UiTestLaunch : public TLLaunchApp {
public:
    // Empty, so that launching adds nothing of its own to the world under test.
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
        // Recorded before the base call, so this entry stands ahead of anything the base call may
        // record.
        Journal().push_back("view.Show");
        TLUIBaseView::Show();
    }
};

// Adds no journal entry of its own, unlike the panel view; being a separate type, it also gives
// linked panels their own controller type.
class TestLinkedView : public TLUIBaseView {};

template <class TView> class RecordingCtrlOf : public TLUICtrlTemplate<TView> {
public:
    using TLUICtrlTemplate<TView>::TLUICtrlTemplate;
    int createdCount = 0;
    int showedCount = 0;
    int hidedCount = 0;
    int destoryedCount = 0;
    // Sampled inside the destroy hook, since the controller has already forgotten its view by the
    // time a case can look.
    bool viewReachableInDestoryed = false;
    // When set, the created hook raises a hide for its own panel, which places the hide in the
    // middle of the load.
    bool hideInCreated = false;

protected:
    void created() override {
        ++createdCount;
        Journal().push_back("created");
        if (hideInCreated) {
            // The base class depends on TView, so m_uivo is found only through this->.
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
class UiFixture : public test_support::BootedWorld {
protected:
    void SetUp() override {
        // Copied here and not at construction, so that a size chosen in a derived constructor
        // takes effect.
        screen_[0] = screenWidth_;
        screen_[1] = screenHeight_;
        StartWorld();
        // Registration comes before Boot, so that content read from then on can be resolved to
        // these types.
        engine::TypeBuilder<TestPanelView>("TestPanelView", "TLUIBaseView");
        engine::TypeBuilder<TestLinkedView>("TestLinkedView", "TLUIBaseView");
        engine::TypeRegistry::Instance().AddClass<UiTestLaunch, TLLaunchApp>("Tests", "UiTestLaunch");
        // The journal is static and would otherwise carry entries over from the previous case.
        Journal().clear();
        Boot(std::string(LOCKROOM_FIXTURES_DIR) + "/" + root_);
        TLUIMananger::SP().Restart();
        if (!firstScene_.empty()) {
            world_->LoadScene(firstScene_);
            Frames(1);
        }
    }
    void TearDown() override {
        // Controllers are dropped while the world still exists, before EndWorld takes it down.
        TLUIMananger::SP().Restart();
        EndWorld();
    }

    static void Raise(const char* tag, std::int32_t id) {
        const std::array<engine::Variant, 1> args{engine::Variant(id)};
        TLEventManager::SP->ExecuteEvent(tag, args);
    }
    // The case keeps its own shared pointer, so the counters stay readable after the manager
    // forgets the controller. A refused id fails the test but still returns the controller.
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
};

} // namespace tlui_test
