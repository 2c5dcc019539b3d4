/*
 * Boots the framework's director on fixture settings and checks what it builds and keeps:
 * services, host object, launcher, scene cameras, application events and input. DirectorTest
 * starts a world on a 1080 by 1920 screen and registers the launcher classes first, because boot
 * looks the launcher up by the names in the settings asset. Tests then boot, load scenes and step
 * frames, as scene loads, destruction and key presses take effect while frames run. Failed boots
 * are driven through TLDirector::Initialize directly, so the error can be caught. The later tests
 * cover listener lifetime in the event manager and taps travelling from finger to UI button or
 * scene object.
 */
#include "framework/core/TLDirector.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/TLDirectorGo.h"
#include "framework/core/TLEngineConfig.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLIdentity.h"
#include "framework/core/TLLaunchApp.h"
#include "framework/core/TLSchedule.h"
#include "framework/input/TL2DRaycaster.h"
#include "framework/input/TLInputModule.h"

#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/events/UiRaycaster.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "support/BootedWorld.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Global because boot creates the launcher itself and a test holds no pointer to it; SetUp sets it
// back to zero for each DirectorTest.
int g_launches = 0;

class RecordingLaunch : public TLLaunchApp {
public:
    void StartUp() override { ++g_launches; }
};

// Registered as a class, but of another family than launchers.
class NotALauncherBase {
public:
    virtual ~NotALauncherBase() = default;
};
class NotALauncher : public NotALauncherBase {};

std::string Fixture(const std::string& name) {
    return std::string(LOCKROOM_FIXTURES_DIR) + "/framework/" + name;
}

class DirectorTest : public test_support::BootedWorld {
protected:
    // The ratio 1080 / 1920 is 0.5625, just under the 0.5634 of 640 / 1136. The screen is thus
    // slightly narrower than the reference, the width is matched, and the UI scale is 640 / 1080,
    // about 0.593.
    DirectorTest() {
        screen_[0] = 1080;
        screen_[1] = 1920;
    }
    void SetUp() override {
        StartWorld();
        // The two names are the ones a settings asset gives as m_AssemblyName and
        // m_LaunchClassName, and the base class given here decides whether the class counts as a
        // launcher.
        engine::TypeRegistry::Instance().AddClass<RecordingLaunch, TLLaunchApp>("Tests", "RecordingLaunch");
        engine::TypeRegistry::Instance().AddClass<NotALauncher, NotALauncherBase>("Tests", "NotALauncher");
        g_launches = 0;
    }
    void Boot(const std::string& fixture) { BootedWorld::Boot(Fixture(fixture)); }
};

// The mode is a preference that gives way to the screen's shape. FixHeight matches the height at
// 1536x2048 (ratio 0.75, wider than the reference) but turns to the width at 1080x1920. The camera
// size is half the visible height at 100 pixels a unit: 1136 / 200 = 5.68 when the height is
// matched, and 2048 / 1536 * 640 / 200, about 4.27, when the width is matched at 1536x2048.
TEST(DirectorScreenAdaptation, ChoosesTheMatchedAxisAndScales) {
    struct Case {
        ScreenAdaptationEnum mode;
        float width, height;
        float match, uiScale, cameraSize;
    };
    const Case cases[] = {
        {ScreenAdaptationEnum::FixHeight, 1080, 1920, 0, 640.0f / 1080, 1920.0f / 1080 * 640 / 200},
        {ScreenAdaptationEnum::FixHeight, 1536, 2048, 1, 1136.0f / 2048, 5.68f},
        {ScreenAdaptationEnum::FixWidth, 1536, 2048, 0, 640.0f / 1536, 2048.0f / 1536 * 640 / 200},
        // Exactly the reference aspect: equality matches the height in one mode, the width in the other.
        {ScreenAdaptationEnum::FixHeight, 640, 1136, 1, 1, 5.68f},
        {ScreenAdaptationEnum::FixWidth, 640, 1136, 0, 1, 5.68f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode));
        const auto a = TLDirector::CalculateScreenAdaptation({640, 1136}, c.mode, c.width, c.height);
        EXPECT_EQ(a.matchWidthOrHeight, c.match);
        EXPECT_NEAR(a.uiScale, c.uiScale, 1e-4);
        EXPECT_NEAR(a.cameraSize, c.cameraSize, 1e-3);
    }
}

TEST_F(DirectorTest, BootCreatesServicesHostAndRunsTheLauncherOnce) {
    Boot("boot");
    ASSERT_NE(TLDirector::SP, nullptr);
    EXPECT_NE(TLEventManager::SP, nullptr);
    EXPECT_NE(TLSchedule::SP, nullptr);
    EXPECT_EQ(g_launches, 1);
    TLDirectorGo* go = TLDirector::SP->Root();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->gameObject().Name(), "TLDirectorGo");
    EXPECT_TRUE(go->gameObject().HideInHierarchy());
    // Living in the persistent scene lets the host outlast the scenes that are loaded and
    // replaced.
    EXPECT_EQ(go->gameObject().GetScene(), &world_->PersistentScene());
    EXPECT_NEAR(TLDirector::SP->UIScale(), 640.0f / 1080, 1e-4);
    EXPECT_EQ(TLDirector::SP->MatchWidthOrHeight(), 0);
}

// The director reads its settings for the whole run; a new content root or a cleared cache once
// left it reading freed memory.
TEST_F(DirectorTest, ItsSettingsStayAsBootedThroughACacheClearAndANewRoot) {
    Boot("boot");
    const TLEngineConfig* config = TLDirector::SP->EngineConfig();
    ASSERT_NE(config, nullptr);
    // Values are copied out here and compared again below through the same pointer, so both a
    // replaced settings object and one changed in place would fail the test.
    const auto resolution = config->ReferenceResolution();
    const std::string launcher = config->LaunchClassName();
    engine::Resources::SetRoot(Fixture("missing-settings"));
    engine::Resources::ClearCache();
    EXPECT_EQ(TLDirector::SP->EngineConfig(), config);
    EXPECT_EQ(config->ReferenceResolution(), resolution);
    EXPECT_EQ(config->LaunchClassName(), launcher);
}

// A resolution of no size once reached the renderer as a camera a ten-thousandth of a unit high.
TEST_F(DirectorTest, AReferenceResolutionOfNoSizeIsRefusedWithOneLineAndTheDefaultUsed) {
    const auto content = std::filesystem::temp_directory_path() / "lockroom-bad-resolution";
    // The cases are zero on both axes, negative on both, zero on one, and a width that is positive
    // but less than one pixel. The last shows that testing for greater than zero is not enough.
    for (const char* resolution : {"[0, 0]", "[-640, -1136]", "[640, 0]", "[0.5, 1136]"}) {
        SCOPED_TRACE(resolution);
        std::filesystem::create_directories(content);
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before Initialize reads it.
        std::ofstream(content / "TLEngineConfig.json")
            << R"({"type": "TLEngineConfig", "m_AssemblyName": "Tests", "m_LaunchClassName": "RecordingLaunch",)"
            << R"( "m_ReferenceResolution": )" << resolution << "}";
        std::vector<std::string> warnings;
        // Keeps lines above Info level that mention the field, so other boot messages do not
        // disturb the count of one. The sink writes to a vector local to this round and is
        // therefore removed within the same round.
        const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info &&
                line.find("m_ReferenceResolution") != std::string_view::npos)
                warnings.emplace_back(line);
        });
        engine::Resources::SetRoot(content);
        TLDirector::Initialize();
        engine::Log::RemoveSink(sink);
        EXPECT_EQ(TLDirector::SP->EngineConfig()->ReferenceResolution(),
                  TLEngineConfig::DefaultReferenceResolution);
        // About 5.69, the size for a 640 wide reference on this screen, so the default reaches the
        // camera calculation and is not merely reported by the getter.
        EXPECT_NEAR(TLDirector::SP->CameraSize(), 1920.0f / 1080 * 640 / 200, 1e-3);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("TLEngineConfig.json: field 'm_ReferenceResolution'"), std::string::npos)
            << warnings[0];
        // Each round ends its own boot, so the next resolution is read by a new director.
        TLDirector::Shutdown();
    }
}

TEST_F(DirectorTest, MissingSettingsAssetStopsBootBeforeAnyService) {
    const auto empty = std::filesystem::temp_directory_path() / "lockroom-empty-content";
    // The folder exists but holds no settings asset, so what fails is the lookup of the asset and
    // not the content root.
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty);
    try {
        TLDirector::Initialize();
        FAIL() << "boot went on without its settings asset";
    } catch (const TLBootError& e) {
        // The message says that there is no engine settings file under the Resources folder.
        EXPECT_STREQ(e.what(), "Resources文件夹下没有引擎配置文件!");
    }
    // The settings are read before the services are created, so this failure leaves nothing behind
    // to shut down.
    EXPECT_EQ(TLEventManager::SP, nullptr);
    EXPECT_EQ(TLSchedule::SP, nullptr);
    EXPECT_EQ(g_launches, 0);
}

// A launcher name that is not registered and a class registered under another base end in the same
// error. The launcher is looked up after the services are made, which is why they exist here
// although Initialize threw.
TEST_F(DirectorTest, LauncherThatCannotBeMadeStopsBootButKeepsTheServices) {
    for (const char* fixture : {"unknown-launcher", "wrong-base-launcher"}) {
        SCOPED_TRACE(fixture);
        engine::Resources::SetRoot(Fixture(fixture));
        try {
            TLDirector::Initialize();
            FAIL() << "boot went on without a launcher";
        } catch (const TLBootError& e) {
            // The message says that no launch class has been set for the game.
            EXPECT_STREQ(e.what(), "你没有设置游戏启动类!");
        }
        EXPECT_NE(TLEventManager::SP, nullptr);
        EXPECT_NE(TLSchedule::SP, nullptr);
        // Needed even after a failed boot, since the services made before the throw are still
        // installed.
        TLDirector::Shutdown();
    }
}

TEST_F(DirectorTest, EveryActivatedSceneGetsItsMainCameraPrepared) {
    Boot("boot");
    int ready = 0;
    auto onReady = [&ready] { ++ready; };
    // The delegate is given the address of the lambda, which is why onReady is a named local and
    // not a temporary.
    TLDirector::SceneIsReadyMethod.Add(engine::Delegate<void()>::FromCallable(&onReady));

    world_->LoadScene("First");
    Frames(1);
    engine::Camera* camera = TLDirector::SP->MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(TLDirector::SP->CurScene()->Name(), "First");
    EXPECT_NEAR(camera->orthographicSize, TLDirector::SP->CameraSize(), 1e-6);
    // From z -10 a far plane of 1010 reaches world z 1000.
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1010);
    EXPECT_EQ(camera->transform().Position(), (engine::Vec3{1.5f, -2, -10}));

    // The second scene's camera sits under a parent: its world z is set, its x and y stay.
    TLDirector::SP->LoadScene("Second");
    // LoadScene leaves the switch to the frame loop, so the new camera is looked up after a frame
    // has run.
    Frames(1);
    camera = TLDirector::SP->MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().Name(), "Eye");
    EXPECT_NEAR(camera->orthographicSize, TLDirector::SP->CameraSize(), 1e-6);
    EXPECT_EQ(camera->transform().Position(), (engine::Vec3{4, 5, -10}));
    // One call for each of the two scenes.
    EXPECT_EQ(ready, 2);
}

TEST_F(DirectorTest, SceneWithoutMainCameraIsReportedNotFatal) {
    Boot("boot");
    world_->LoadScene("NoCamera");
    Frames(1);
    EXPECT_EQ(TLDirector::SP->MainCamera(), nullptr);
    // The director still moves on to the new scene; it is just left without a camera, so callers
    // of MainCamera must expect null.
    EXPECT_EQ(TLDirector::SP->CurScene()->Name(), "NoCamera");
}

TEST_F(DirectorTest, LoadSceneWithHandleCallsItOnceAfterTheLoad) {
    Boot("boot");
    std::vector<std::string> calls;
    auto handle = [&calls] {
        // Reads the active scene at the moment of the call, and copes with there being none.
        engine::Scene* scene = engine::World::Current()->ActiveScene();
        calls.push_back(scene ? scene->Name() : "none");
    };
    TLDirector::SP->LoadScene("First", engine::Delegate<void()>::FromCallable(&handle));
    // The load has not happened yet when LoadScene returns, so the handle must not have run.
    EXPECT_TRUE(calls.empty());
    // More frames than the load needs, so that a handle called again on a later frame would show
    // in the count.
    Frames(3);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(world_->ActiveScene()->Name(), "First");
}

TEST_F(DirectorTest, BackKeyRunsEveryCallbackInRegistrationOrder) {
    Boot("boot");
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(1); // nobody registered: nothing happens
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    Frames(1);

    std::vector<int> order;
    auto first = [&order] { order.push_back(1); };
    auto second = [&order] { order.push_back(2); };
    TLDirector::EscapeButtonMethod.Add(engine::Delegate<void()>::FromCallable(&first));
    TLDirector::EscapeButtonMethod.Add(engine::Delegate<void()>::FromCallable(&second));
    Frames(1);
    EXPECT_TRUE(order.empty()) << "a held or released key is not a press";
    // The key stays down through both frames, yet each callback runs once: what counts is the
    // change from up to down.
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DirectorTest, PauseFocusAndQuitRaiseTheApplicationEvents) {
    Boot("boot");
    std::vector<std::string> seen;
    auto record = [&seen](const std::string& tag, TLEventArgs) { seen.push_back(tag); };
    // Stands for the owner of both registrations. It is declared before them and lives to the end
    // of the test.
    const TLIdentity listener;
    TLEventManager::SP->AddEvent(TLDirector::Application_EnterBackground, record, &listener);
    TLEventManager::SP->AddEvent(TLDirector::Application_EnterForeground, record, &listener);
    struct Case {
        bool focused, pause;
        const char* raised;
    };
    const Case cases[] = {
        {true, false, "Application_EnterForeground"},
        {false, true, "Application_EnterBackground"},
        {true, true, nullptr}, // mixed: nothing
        {false, false, nullptr},
    };
    for (const Case& c : cases) {
        seen.clear();
        // Focus is set before the pause message because the event raised depends on both. Focused
        // and not paused gives the foreground event, unfocused and paused the background event,
        // and the two mixed states give none.
        engine::Application::SetFocused(c.focused);
        world_->SendApplicationPause(c.pause);
        EXPECT_EQ(seen, c.raised ? std::vector<std::string>{c.raised} : std::vector<std::string>{})
            << "focused " << c.focused << " pause " << c.pause;
    }
    seen.clear();
    // Quitting raises the background event whatever the pause state: the last round above left the
    // application unfocused and not paused, a state that raises nothing by itself.
    world_->SendApplicationQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"Application_EnterBackground"}));
}

// Listeners in the shapes a component class can take: the component first, an interface first
// (the component then sits at another address than the object), and a component that is also a
// framework identity.
class Listener : public engine::Component {
public:
    int* calls = nullptr;
    void Awake() override {
        // The init-capture copies the counter's pointer into the lambda. A call that came after
        // the component was destroyed would thus be counted as a failure instead of reading the
        // freed component.
        TLEventManager::SP->AddEvent(
            "Ping", [calls = calls](const std::string&, TLEventArgs) { ++*calls; }, this);
    }
};
class InterfaceFirstListener : public engine::IPointerClickHandler, public engine::Component {
public:
    int* calls = nullptr;
    void OnPointerClick(engine::PointerEventData&) override {}
    void Awake() override {
        TLEventManager::SP->AddEvent(
            "Ping", [calls = calls](const std::string&, TLEventArgs) { ++*calls; }, this);
    }
};
class IdentityListener : public engine::Component, public TLIdentity {
public:
    int* calls = nullptr;
    void Awake() override {
        TLEventManager::SP->AddEvent(
            "Ping", [calls = calls](const std::string&, TLEventArgs) { ++*calls; }, this);
    }
};

// Gives the three classes one function signature, so the case table can hold them as plain
// function pointers. The counter has to be set before the component is added, because Awake copies
// the pointer.
template <class T> std::unique_ptr<engine::Component> MakeListener(int& calls) {
    auto listener = std::make_unique<T>();
    listener->calls = &calls;
    return listener;
}

TEST_F(DirectorTest, DestroyedComponentsAreNeverCalledBack) {
    Boot("boot");
    world_->LoadScene("First");
    Frames(1);
    const struct {
        const char* shape;
        std::unique_ptr<engine::Component> (*make)(int&);
    } cases[] = {
        {"component first", &MakeListener<Listener>},
        {"interface first", &MakeListener<InterfaceFirstListener>},
        {"also an identity", &MakeListener<IdentityListener>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        int calls = 0;
        engine::GameObject& object = world_->CreateGameObject("Listener");
        object.AddComponent(c.make(calls));
        TLEventManager::SP->ExecuteEvent("Ping");
        EXPECT_EQ(calls, 1);
        world_->Destroy(object);
        // Destruction happens within the frame, after that frame's removal pass. The registration
        // is therefore still listed at the next ExecuteEvent, which has to skip it because its
        // owner is gone.
        Frames(1);
        TLEventManager::SP->ExecuteEvent("Ping");
        EXPECT_EQ(calls, 1);
        Frames(1); // the removal pass
        // The entry itself is gone too, so dead owners do not pile up in the list, and nothing
        // still refers to this round's counter.
        EXPECT_EQ(TLEventManager::SP->ListenerCount("Ping"), 0u);
    }
}

// Every probe lives in the same storage, as when an allocator hands a freed block to the next
// object of about the same size.
class SameStorageProbe : public engine::Component {
public:
    // Throws rather than falling back to the heap, so a probe is either at the shared address or
    // not made at all. One probe can be alive at a time, and a derived class may take up to 512
    // bytes.
    static void* operator new(std::size_t size) {
        if (size > sizeof(storage) || inUse) throw std::bad_alloc();
        inUse = true;
        return storage;
    }
    // Marks the block as free without touching its bytes, so the next probe is built at the same
    // address.
    static void operator delete(void*) { inUse = false; }
    // Static, so that the probes' callbacks can record a call without a pointer to the probe,
    // which may already be dead.
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }

private:
    alignas(std::max_align_t) static inline std::byte storage[512];
    static inline bool inUse = false;
};
class FirstProbe : public SameStorageProbe {
public:
    void Awake() override {
        TLEventManager::SP->AddEvent(
            "Probe", [](const std::string&, TLEventArgs) { Heard().push_back("first"); }, this);
    }
};
class SecondProbe : public SameStorageProbe {
public:
    void Awake() override {
        TLEventManager::SP->AddEvent(
            "Probe", [](const std::string&, TLEventArgs) { Heard().push_back("second"); }, this);
    }
};

TEST_F(DirectorTest, AnObjectBornWhereADeadOneLivedGetsNoneOfItsRegistrations) {
    Boot("boot");
    world_->LoadScene("First");
    Frames(1);
    SameStorageProbe::Heard().clear();
    engine::GameObject& first = world_->CreateGameObject("First");
    // Kept to be compared with the second probe's address; the object behind it is gone after the
    // next frame.
    const engine::Component* firstAddress = first.AddComponent<FirstProbe>();
    world_->Destroy(first);
    Frames(1); // freed at the end of the frame, after the removal pass of that frame
    engine::GameObject& second = world_->CreateGameObject("Second");
    // The test means something only if the address really is reused, so it stops here when it is
    // not. An event manager that knew owners by address alone would take the second probe for the
    // first and call both listeners.
    ASSERT_EQ(second.AddComponent<SecondProbe>(), firstAddress);
    TLEventManager::SP->ExecuteEvent("Probe");
    Frames(2);
    // Compared after two more frames, so a late call to the first registration would show as well.
    EXPECT_EQ(SameStorageProbe::Heard(), (std::vector<std::string>{"second"}));
    // Frees the shared block again, since it and its flag are static and outlive this test.
    world_->Destroy(second);
    Frames(1);
}

TEST_F(DirectorTest, BootPutsTheOneInputModuleOnTheHostAndASceneRaycasterOnEachMainCamera) {
    Boot("boot");
    TLInputModule* module = TLDirector::SP->InputModule();
    ASSERT_NE(module, nullptr);
    engine::GameObject& host = TLDirector::SP->Root()->gameObject();
    EXPECT_EQ(&module->gameObject(), &host);
    auto* system = host.GetComponent<engine::EventSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(engine::EventSystem::current(), system);
    // Comparing the whole list shows that this module is there and that no second one was added.
    EXPECT_EQ(system->inputModules(), (std::vector<engine::BaseInputModule*>{module}));

    for (const char* scene : {"First", "Second"}) {
        SCOPED_TRACE(scene);
        world_->LoadScene(scene);
        Frames(1);
        ASSERT_NE(TLDirector::SP->MainCamera(), nullptr);
        engine::GameObject& camera = TLDirector::SP->MainCamera()->gameObject();
        std::vector<TL2DRaycaster*> raycasters;
        camera.GetComponents(raycasters);
        ASSERT_EQ(raycasters.size(), 1u);
        EXPECT_EQ(raycasters[0]->maxRayIntersections, 32);
        EXPECT_NE(camera.GetComponent<engine::Physics2DEventRaycaster>(), nullptr);
    }
    EXPECT_EQ(TLDirector::SP->InputModule(), module) << "the module survives scene loads";
}

TEST_F(DirectorTest, ACameraThatHasASceneRaycasterKeepsItsOwn) {
    Boot("boot");
    // A camera that crosses scenes: every activation finds the same object again.
    engine::GameObject& camera = world_->CreateGameObject("Eye");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    // The limit of 5 differs from the 32 that the director gives a raycaster of its own, so a
    // replaced or reconfigured one would be noticed.
    camera.AddComponent<TL2DRaycaster>()->maxRayIntersections = 5;
    world_->DontDestroyOnLoad(camera);
    // The same camera is prepared on both loads, so a step that added components without looking
    // for existing ones would leave two.
    for (int load = 0; load < 2; ++load) {
        world_->LoadScene("NoCamera");
        Frames(1);
    }
    std::vector<TL2DRaycaster*> raycasters;
    camera.GetComponents(raycasters);
    ASSERT_EQ(raycasters.size(), 1u);
    EXPECT_EQ(raycasters[0]->maxRayIntersections, 5);
    std::vector<engine::Physics2DEventRaycaster*> bridges;
    camera.GetComponents(bridges);
    // The test never added this component. The director supplies the missing one on the first
    // activation and finds it again on the second.
    EXPECT_EQ(bridges.size(), 1u);
}

class ClickCount : public engine::Component, public engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// The UI system and an event system are installed before boot, so the director has to work in a
// world that already has them. The two taps then go through the same input path to a canvas button
// and to a collider.
TEST_F(DirectorTest, InABootedGameTapsReachBothUiButtonsAndSceneObjects) {
    auto ui = engine::UiSystem::Install(*world_);
    engine::EventSystem::Install(*world_);
    auto uiRaycaster = std::make_unique<engine::UiRaycaster>(ui);
    Boot("boot");
    world_->LoadScene("First");
    Frames(1);

    // The scene camera looks at (1.5, -2): a sprite there is under the screen's centre.
    engine::GameObject& sprite = world_->CreateGameObject("Door");
    sprite.transform().localPosition = {1.5f, -2, 0};
    sprite.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    auto* door = sprite.AddComponent<ClickCount>();

    engine::GameObject& canvasObject = world_->CreateGameObject("Canvas");
    canvasObject.ReplaceTransform(std::make_unique<engine::RectTransform>());
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& okObject = world_->CreateGameObject("Ok", &canvasObject);
    auto& rect = static_cast<engine::RectTransform&>(
        okObject.ReplaceTransform(std::make_unique<engine::RectTransform>()));
    rect.sizeDelta = {200, 100};
    // The canvas has no scaler, so its units are pixels. With the centre at (540, 960), the button
    // covers x 440 to 640 and y 1510 to 1610.
    rect.SetAnchoredPosition({0, 600});
    okObject.AddComponent<engine::Image>();
    auto* ok = okObject.AddComponent<engine::Button>();
    int presses = 0;
    auto onOk = [&presses] { ++presses; };
    ok->onClick.AddListener(engine::Delegate<void()>::FromCallable(&onOk));
    Frames(1);
    // Brings the collider to the sprite's position before the first tap casts a ray at it.
    engine::Physics2D::SyncTransforms();

    auto tap = [this](engine::Vec2 at) {
        // Press and release are queued in separate frames, so the event system handles the finger
        // going down before it handles it coming up.
        engine::Input::PressFinger(0, at);
        Frames(1);
        engine::Input::ReleaseFinger(0, at);
        Frames(2);
    };
    tap({540, 960});
    tap({540, 1560});
    // Each target hears its own tap and not the other. The visible height is about 11.38 units on
    // 1920 pixels, or some 169 pixels a unit, so the door ends about 84 pixels from the centre,
    // far from the second tap 600 pixels above.
    EXPECT_EQ(door->clicks, 1);
    EXPECT_EQ(presses, 1);

    uiRaycaster.reset();
}

} // namespace
