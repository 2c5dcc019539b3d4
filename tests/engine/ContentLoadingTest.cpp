/*
 * Covers the way from JSON content to live objects: scenes loaded by the world, templates
 * instantiated into it, typed fields, shared settings assets, and the type registry that finds
 * classes, fields and methods by name. Test components write their lifecycle hooks to one shared
 * journal, and the fixture's Frame steps the world once and returns what that step wrote, so tests
 * compare whole sequences of hooks. Errors are checked through the log lines the fixture gathers
 * or the error text the loader returns. A recurring rule is that faulty content is refused as a
 * whole and leaves the running scene as it was.
 */
#include "engine/EngineTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAsset.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/resources/TypeRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Variant;
using Lines = std::vector<std::string>;

// One list for all objects, so the order of hooks across objects shows. It outlives each test,
// which is why SetUp and Frame clear it.
Lines& Journal() {
    static Lines lines;
    return lines;
}

class TestRecorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Writes "Object.Hook", as in "Root.Awake". It uses the plain name and not the path, so
    // Root/Child appears as "Child".
    void Note(const char* hook) { Journal().push_back(gameObject().Name() + "." + hook); }
};

class TestTuning : public engine::SettingsAsset {
public:
    float gain = 0;
    std::string title;
};

class OtherSettings : public engine::SettingsAsset {};

// Refers to its own kind, which lets files form chains and also loops.
class TestChain : public engine::SettingsAsset {
public:
    Ref<TestChain> next;
};

// Leaves something behind when it goes, as an effect or a drop would.
class TestSpawner : public Component {
public:
    // Runs while the old scene is being taken down, and adds one object made in code and one from
    // a template, so both ways of creating objects meet a world in the middle of a load.
    void OnDestroy() override {
        Journal().push_back("Spawner.OnDestroy");
        engine::World::Current()->CreateGameObject("Spawned").AddComponent<TestRecorder>();
        engine::World::Current()->Instantiate("Templates/Prop");
    }
};

// Content cannot give these by name: the string "Cross" is among the refused values further down.
enum class Mood { Calm, Busy, Cross };

// Has a member for each kind of value the loader reads. The defaults differ from what the Fields
// scene is expected to set, so a field that was skipped shows up.
class TestFields : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label = "unset";
    engine::Vec2 v2{};
    engine::Vec3 v3{};
    engine::Color color{};
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::map<std::string, std::string> names;
    Ref<GameObject> target;
    Ref<TestFields> peer;
    Ref<TestTuning> tuning;
    // A narrow type, to check that the range is that of the member (0 to 255) and not that of int.
    std::uint8_t small = 0;
    // Counts calls of Poke; it is not registered as a field, so content cannot set it.
    int pokes = 0;

    void Poke() { ++pokes; }
    void SetCount(int value) { count = value; }
    void SetLabel(std::string value) { label = std::move(value); }
    void SetSpeed(float value) { speed = value; }
    void SetFlag(bool value) { flag = value; }
};

class TestFieldsDerived : public TestFields {
public:
    int extra = 0;
};

struct TestLauncherBase {
    virtual ~TestLauncherBase() = default;
    virtual int Which() const = 0;
};
struct TestLauncherA : TestLauncherBase {
    int Which() const override { return 1; }
};
// No class is registered under this base; it is there to ask for TestLauncherA through the wrong
// one.
struct TestUnrelatedBase {
    virtual ~TestUnrelatedBase() = default;
};

// SetUp calls this before each test, so in one process the same names are registered again and
// again, and the registry has to put up with that.
void RegisterTestTypes() {
    engine::TypeBuilder<TestRecorder>("TestRecorder");
    engine::TypeBuilder<TestTuning>("TestTuning")
        .Field("gain", &TestTuning::gain)
        .Field("title", &TestTuning::title);
    // The registered name differs from the class name; content and lookups by name use the
    // registered one.
    engine::TypeBuilder<OtherSettings>("TestOtherSettings");
    engine::TypeBuilder<TestChain>("TestChain").Field("next", &TestChain::next);
    engine::TypeBuilder<TestSpawner>("TestSpawner");
    engine::TypeBuilder<TestFields>("TestFields")
        .Field("flag", &TestFields::flag)
        .Field("count", &TestFields::count)
        .Field("speed", &TestFields::speed)
        .Field("label", &TestFields::label)
        .Field("v2", &TestFields::v2)
        .Field("v3", &TestFields::v3)
        .Field("color", &TestFields::color)
        .Field("mood", &TestFields::mood)
        .Field("numbers", &TestFields::numbers)
        .Field("words", &TestFields::words)
        .Field("names", &TestFields::names)
        .Field("target", &TestFields::target)
        .Field("peer", &TestFields::peer)
        .Field("tuning", &TestFields::tuning)
        .Field("small", &TestFields::small)
        .Method("Poke", &TestFields::Poke)
        .Method("SetCount", &TestFields::SetCount)
        .Method("SetLabel", &TestFields::SetLabel)
        .Method("SetSpeed", &TestFields::SetSpeed)
        .Method("SetFlag", &TestFields::SetFlag);
    // The second name is the registered parent, through which fields such as "count" and methods
    // such as "Poke" are found for the derived type too.
    engine::TypeBuilder<TestFieldsDerived>("TestFieldsDerived", "TestFields")
        .Field("extra", &TestFieldsDerived::extra);
    // Registered by module and class name under one base, for Create; unlike the types above it is
    // no component and has no fields.
    engine::TypeRegistry::Instance().AddClass<TestLauncherA, TestLauncherBase>("TestModule", "TestLauncherA");
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ContentLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(LOCKROOM_FIXTURES_DIR "/engine");
        engine::Time::Reset();
        engine::RegisterEngineTypes();
        RegisterTestTypes();
        Journal().clear();
        // Keeps what is not Info, so a test can demand exactly one complaint, or none. The sink
        // captures this and is removed in TearDown.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged.emplace_back(line);
        });
        world = std::make_unique<engine::World>(engine::AssetLoader::Sources());
    }
    void TearDown() override {
        // The world goes first, while the sink can still take what its objects log. The cache is
        // emptied last, so the next test reads its assets afresh.
        world.reset();
        engine::Log::RemoveSink(sink);
        engine::Resources::ClearCache();
    }

    // Returns only what this one step wrote. Clearing before drops earlier lines, such as those of
    // an Instantiate; clearing after lets a test read Journal() directly for what happens between
    // frames.
    Lines Frame() {
        Journal().clear();
        world->Frame(1.0f / 60);
        Lines out = Journal();
        Journal().clear();
        return out;
    }
    // LoadScene only queues the load, so a frame has to pass before the scene is there. The hooks
    // of that frame are thrown away.
    void LoadNow(const std::string& scene) {
        world->LoadScene(scene);
        Frame();
    }
    // Needs an active scene, so it can be called only after a load has taken effect.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const auto& root : world->ActiveScene()->Roots())
            names.push_back(root->Name());
        return names;
    }

    std::unique_ptr<engine::World> world;
    Lines logged;
    int sink = 0;
};

// ---------------------------------------------------------------- scenes

TEST_F(ContentLoadingTest, LoadTakesEffectAtTheNextFrameAndAnnouncesTheSceneBeforeAwake) {
    std::vector<std::pair<engine::Scene*, engine::Scene*>> changes;
    auto onChange = [&changes](engine::Scene* previous, engine::Scene* next) {
        changes.emplace_back(previous, next);
        // Written to the same journal as the hooks, which shows that the change is announced
        // before the first Awake.
        Journal().push_back("activeSceneChanged");
    };
    world->activeSceneChanged.Add(
        engine::Delegate<void(engine::Scene*, engine::Scene*)>::FromCallable(&onChange));
    world->LoadScene("First");
    EXPECT_TRUE(world->HasPendingLoad());
    EXPECT_EQ(world->ActiveScene(), nullptr);
    // Awake and OnEnable come as a pair per object, a parent before its child. The Starts wait
    // until all objects are awake, and the Updates until all have started, so a Start can rely on
    // its neighbours' Awake.
    EXPECT_EQ(Frame(),
              (Lines{"activeSceneChanged", "Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable",
                     "Keeper.Awake", "Keeper.OnEnable", "Root.Start", "Child.Start", "Keeper.Start",
                     "Root.Update", "Child.Update", "Keeper.Update"}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, nullptr);
    ASSERT_EQ(changes[0].second, world->ActiveScene());
    EXPECT_EQ(world->ActiveScene()->Name(), "First");
    EXPECT_TRUE(world->ActiveScene()->IsLoaded());
    EXPECT_FALSE(world->HasPendingLoad());
}

TEST_F(ContentLoadingTest, ComponentDisabledInTheFileAwakesButNeitherEnablesNorStarts) {
    world->LoadScene("Disabled");
    EXPECT_EQ(Frame(), (Lines{"D.Awake"}));
    // A second frame stays silent as well: a disabled component gets neither Update nor a late
    // Start.
    EXPECT_EQ(Frame(), Lines{});
    world->FindByPath("D")->GetComponent<TestRecorder>()->SetEnabled(true);
    // Read without a frame in between: enabling calls OnEnable at once.
    EXPECT_EQ(Journal(), (Lines{"D.OnEnable"}));
}

TEST_F(ContentLoadingTest, LoadReplacesTheLoadedSceneAtTheStartOfTheNextFrame) {
    LoadNow("First");
    // A Ref turns false when its object is destroyed, so it tells whether the old scene still
    // lives without touching freed memory.
    const Ref<GameObject> root(world->FindByPath("Root"));
    world->LoadScene("Second");
    EXPECT_TRUE(root);
    // The old scene is taken down completely before the new one awakes, and its objects get no
    // Update in that frame.
    EXPECT_EQ(Frame(), (Lines{"Root.OnDisable", "Root.OnDestroy", "Child.OnDisable", "Child.OnDestroy",
                              "Keeper.OnDisable", "Keeper.OnDestroy", "Second.Awake", "Second.OnEnable",
                              "Second.Start", "Second.Update"}));
    EXPECT_FALSE(root);
    EXPECT_EQ(world->FindByPath("Root"), nullptr);
    EXPECT_EQ(world->ActiveScene()->Name(), "Second");
    EXPECT_TRUE(logged.empty());
}

TEST_F(ContentLoadingTest, UnknownSceneLogsOneLineAndKeepsTheCurrentScene) {
    LoadNow("First");
    world->LoadScene("Nowhere");
    // An unknown name is refused in LoadScene itself, so nothing is left pending for the next
    // frame.
    EXPECT_FALSE(world->HasPendingLoad());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Contains(logged[0], "Nowhere")) << logged[0];
    EXPECT_EQ(Frame(), (Lines{"Root.Update", "Child.Update", "Keeper.Update"}));
    EXPECT_EQ(world->ActiveScene()->Name(), "First");
}

TEST_F(ContentLoadingTest, FaultySceneFileFailsWithOneLineAndLeavesTheCurrentSceneWhole) {
    struct Case {
        const char* scene;
        std::vector<std::string> parts;
    };
    // Each message must lead to the spot: the file, then the object's path, then the component or
    // field, then the reason. Faults in the JSON itself have only the file and the reason.
    const Case cases[] = {
        {"BadJson", {"Scenes/BadJson.json", "not valid JSON"}},
        {"HugeNumber", {"Scenes/HugeNumber.json", "not valid JSON", "number overflow"}},
        {"UnknownType",
         {"Scenes/UnknownType.json", "object 'Holder/Inner'", "component 'NoSuchComponent'",
          "unknown component type"}},
        {"UnknownField",
         {"Scenes/UnknownField.json", "object 'Holder/Inner'", "field 'colour'", "unknown field"}},
        {"MissingRef",
         {"Scenes/MissingRef.json", "object 'Holder/Inner'", "field 'target'",
          "missing object 'Holder/Nowhere'"}},
        {"WrongType",
         {"Scenes/WrongType.json", "object 'Holder/Inner'", "field 'count'", "expected an integer"}},
    };
    LoadNow("First");
    const Ref<GameObject> child(world->FindByPath("Root/Child"));
    for (const Case& c : cases) {
        // Cleared before LoadScene, so a line counts whether the request or the frame logs it.
        logged.clear();
        world->LoadScene(c.scene);
        const Lines during = Frame();
        ASSERT_EQ(logged.size(), 1u) << c.scene;
        for (const std::string& part : c.parts)
            EXPECT_TRUE(Contains(logged[0], part)) << logged[0];
        // An ordinary frame with no OnDisable or OnDestroy: the new scene has to be read
        // completely before the old one is touched.
        EXPECT_EQ(during, (Lines{"Root.Update", "Child.Update", "Keeper.Update"})) << c.scene;
        EXPECT_EQ(world->ActiveScene()->Name(), "First");
        EXPECT_EQ(RootNames(), (std::vector<std::string>{"Root", "Keeper"}));
        // Still the same object, not a copy from loading First again.
        EXPECT_TRUE(child);
    }
}

// `depth` objects, each the only child of the one before: {"objects": [{"name": "N", "children": [...]}]}.
std::string NestedObjects(int depth) {
    // A depth of 1 gives {"objects": [{"name": "N", "children": []}]}. Each further object adds
    // two levels of JSON, an object and an array, to the outer two.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text + "]}";
}

// The reader recursed once a level: 20,000 levels overflowed the stack.
TEST_F(ContentLoadingTest, ObjectsNestedTooDeepAreRefusedWithOneLineNamingTheFile) {
    const auto folder = std::filesystem::temp_directory_path() / "lockroom-deep-content";
    std::filesystem::create_directories(folder / "Scenes");
    std::filesystem::create_directories(folder / "Templates");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(folder / "Scenes" / "Deep.json") << NestedObjects(20000);
    std::ofstream(folder / "Templates" / "Deep.json") << NestedObjects(20000);
    // Points the resources at the temporary folder for the rest of this test; the next SetUp sets
    // the root again.
    engine::Resources::SetRoot(folder);
    std::string error;
    // 20,000 objects make 2 + 2 * 20,000 = 40,002 JSON levels, so the parser's limit of 256 stops
    // the file before any object is built.
    EXPECT_EQ(engine::AssetLoader::BuildScene("Deep", error), nullptr);
    EXPECT_TRUE(Contains(error, "Scenes/Deep.json: nests arrays and objects deeper than 256 levels"))
        << error;
    EXPECT_EQ(world->Instantiate("Templates/Deep"), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Contains(logged[0], "Templates/Deep.json")) << logged[0];

    // Within the parser's limit, the reader keeps its own; a document built in code meets it too.
    struct Case {
        int depth;
        bool loads;
    };
    // 64 objects make 130 JSON levels and 65 make 132, both under 256, so here it is the limit on
    // objects that decides. It lies exactly between these two depths.
    for (const Case c : {Case{engine::AssetLoader::MaxObjectDepth, true},
                         Case{engine::AssetLoader::MaxObjectDepth + 1, false}}) {
        std::vector<std::unique_ptr<GameObject>> roots;
        error.clear();
        EXPECT_EQ(engine::AssetLoader::BuildObjects(nlohmann::json::parse(NestedObjects(c.depth)),
                                                    "nest.json", roots, error),
                  c.loads)
            << c.depth;
        if (!c.loads) {
            // The place is given as a path of names, and as all objects are called N it begins
            // N/N/N.
            EXPECT_TRUE(Contains(error, "nest.json: object 'N/N/N")) << error;
            EXPECT_TRUE(Contains(error, "children nest deeper than 64 levels")) << error;
        }
    }
}

TEST_F(ContentLoadingTest, DontDestroyOnLoadObjectsSurviveALoad) {
    LoadNow("First");
    GameObject* keeper = world->FindByPath("Keeper");
    ASSERT_NE(keeper, nullptr);
    world->DontDestroyOnLoad(*keeper);
    world->DontDestroyOnLoad(*world->FindByPath("Root/Child")); // not a root: refused
    // Only the refused child may have logged; keeping the root object is no complaint.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Contains(logged[0], "Root/Child")) << logged[0];
    world->LoadScene("Second");
    const Lines during = Frame();
    // The kept object does not notice the load: it is neither disabled nor destroyed, and gets its
    // one Update in the very frame that changes the scene.
    EXPECT_EQ(std::count(during.begin(), during.end(), "Keeper.OnDestroy"), 0);
    EXPECT_EQ(std::count(during.begin(), during.end(), "Keeper.OnDisable"), 0);
    EXPECT_EQ(std::count(during.begin(), during.end(), "Keeper.Update"), 1);
    EXPECT_EQ(world->FindByPath("Keeper"), keeper);
    // It has moved to the world's persistent scene, yet lookups by path and tag still find it
    // there.
    EXPECT_EQ(keeper->GetScene(), &world->PersistentScene());
    EXPECT_EQ(world->FindWithTag("Keeper"), keeper);
}

TEST_F(ContentLoadingTest, FindByTagSkipsInactiveObjectsAndFindByPathWalksNames) {
    LoadNow("First");
    GameObject* child = world->FindByPath("Root/Child");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Path(), "Root/Child");
    EXPECT_EQ(world->FindWithTag("Player"), child);
    std::vector<GameObject*> players;
    world->FindGameObjectsWithTag("Player", players);
    EXPECT_EQ(players, std::vector<GameObject*>{child});
    EXPECT_EQ(world->FindWithTag("Nobody"), nullptr);
    EXPECT_NE(world->FindByPath("Root/Hidden"), nullptr); // paths reach inactive objects
    EXPECT_EQ(world->FindByPath("Root/Missing"), nullptr);
    // A path starts at a root object, so the bare name of a child finds nothing.
    EXPECT_EQ(world->FindByPath("Child"), nullptr);
    EXPECT_EQ(world->ActiveScene()->FindByPath("Root/Child"), child);
}

TEST_F(ContentLoadingTest, ObjectsMadeWhileASceneUnloadsDoNotBreakTheLoad) {
    LoadNow("Spawner");
    world->LoadScene("Second");
    const Lines during = Frame();
    EXPECT_EQ(world->ActiveScene()->Name(), "Second");
    // The objects made during the unload must not end up in the new scene.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(std::count(during.begin(), during.end(), "Spawner.OnDestroy"), 1);
    // Whatever woke up on the way out is taken down with the scene.
    EXPECT_EQ(std::count(during.begin(), during.end(), "Spawned.Awake"),
              std::count(during.begin(), during.end(), "Spawned.OnDestroy"));
    EXPECT_EQ(std::count(during.begin(), during.end(), "Prop.Awake"),
              std::count(during.begin(), during.end(), "Prop.OnDestroy"));
    EXPECT_EQ(world->FindByPath("Spawned"), nullptr);
}

// ---------------------------------------------------------------- templates

TEST_F(ContentLoadingTest, InstantiatedTemplateIsLiveAtOnce) {
    LoadNow("First");
    GameObject* prop = world->Instantiate("Templates/Prop");
    ASSERT_NE(prop, nullptr);
    // No frame has run since Instantiate, so Awake and OnEnable happened inside the call; Start is
    // not among them yet.
    EXPECT_EQ(Journal(), (Lines{"Prop.Awake", "Prop.OnEnable", "Handle.Awake", "Handle.OnEnable"}));
    EXPECT_EQ(prop->GetScene(), world->ActiveScene());
    EXPECT_EQ(world->FindByPath("Prop/Handle"), prop->FindChild("Handle"));
}

TEST_F(ContentLoadingTest, TemplateInstantiatedUnderAParentFollowsItsActivity) {
    LoadNow("First");
    GameObject* root = world->FindByPath("Root");
    GameObject* first = world->Instantiate("Templates/Prop", root);
    GameObject* second = world->Instantiate("Templates/Prop", root);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Path(), "Root/Prop");
    // Child and Hidden from the scene file, plus the two new props: instances with the same name
    // may stand side by side.
    EXPECT_EQ(root->Children().size(), 4u);

    GameObject* hidden = world->FindByPath("Root/Hidden");
    // Drops the hooks of the first two props, so that only the dormant one can write below.
    Journal().clear();
    GameObject* dormant = world->Instantiate("Templates/Prop", hidden);
    ASSERT_NE(dormant, nullptr);
    EXPECT_EQ(Journal(), Lines{});
    // Under an inactive parent the prop exists but sleeps; switching the parent on runs the Awake
    // and OnEnable it has missed, its child's included.
    hidden->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"Prop.Awake", "Prop.OnEnable", "Handle.Awake", "Handle.OnEnable"}));
}

TEST_F(ContentLoadingTest, FaultyTemplatesAreRefusedWithOneLine) {
    struct Case {
        const char* path;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"Templates/TwoRoots", {"Templates/TwoRoots.json", "exactly one root", "found 2"}},
        {"Templates/Missing", {"Templates/Missing"}},
        {"Templates/BadRef", {"Templates/BadRef.json", "object 'Bad'", "field 'tuning'", "Settings/Nope"}},
    };
    LoadNow("First");
    for (const Case& c : cases) {
        logged.clear();
        EXPECT_EQ(world->Instantiate(c.path), nullptr) << c.path;
        ASSERT_EQ(logged.size(), 1u) << c.path;
        for (const std::string& part : c.parts)
            EXPECT_TRUE(Contains(logged[0], part)) << logged[0];
    }
    // A refused template leaves nothing in the scene, even when the fault lies in a field of an
    // object already begun.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Root", "Keeper"}));
}

// ---------------------------------------------------------------- fields

TEST_F(ContentLoadingTest, EveryFieldKindReadsFromASceneFile) {
    std::string error;
    // Builds the scene without putting it into the world, so this test sees only what the reader
    // set.
    std::unique_ptr<engine::Scene> scene = engine::AssetLoader::BuildScene("Fields", error);
    ASSERT_NE(scene, nullptr) << error;
    GameObject* holder = scene->FindByPath("Holder");
    ASSERT_NE(holder, nullptr);
    const auto* f = holder->GetComponent<TestFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->count, -7);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_EQ(f->label, "hello");
    EXPECT_EQ(f->v2, (engine::Vec2{1.5f, -2}));
    EXPECT_EQ(f->v3, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(f->color, (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(f->mood, Mood::Cross);
    EXPECT_EQ(f->numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(f->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f->names, (std::map<std::string, std::string>{{"en", "hello"}, {"fr", "bonjour"}}));
    GameObject* later = scene->FindByPath("Later");
    // The references lead to objects under another root, so they can be resolved only once the
    // scene's objects exist.
    EXPECT_EQ(f->target.Get(), scene->FindByPath("Later/Deep"));
    EXPECT_EQ(f->peer.Get(), later->GetComponent<TestFields>());
    EXPECT_FALSE(later->GetComponent<TestFields>()->Enabled());
    ASSERT_TRUE(f->tuning);
    EXPECT_FLOAT_EQ(f->tuning->gain, 0.75f);
    // The field refers to the same asset the cache hands out, not to a copy of its own.
    EXPECT_EQ(f->tuning.Get(), engine::Resources::Load<TestTuning>("Settings/Tuning"));

    const engine::Transform& t = holder->transform();
    EXPECT_EQ(t.localPosition, (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(t.localEulerAngles, (engine::Vec3{0, 0, 90}));
    EXPECT_EQ(t.localScale, (engine::Vec3{2, 2, 1}));
}

TEST_F(ContentLoadingTest, WrongValuesAreRefusedNamingThePlace) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    // The big numbers guard against silent wrapping: 3000000000 is above an int's 2147483647, and
    // 18446744073709551615 would turn into -1 if simply cast. The last path would lead out of the
    // root and back in to the real Settings/Tuning, as the root folder is itself called engine; it
    // is refused all the same.
    const Case cases[] = {
        {"flag", 1, "expected true or false"},
        {"count", 1.5, "expected an integer"},
        {"count", "3", "expected an integer"},
        {"count", 3000000000LL, "out of range"},
        {"count", 18446744073709551615ULL, "out of range"},
        {"small", 256, "out of range"},
        {"small", -1, "out of range"},
        {"speed", "fast", "expected a number"},
        {"label", 5, "expected a string"},
        {"v2", {1}, "expected an array of 2 to 2"},
        {"v3", {1, 2, 3, 4}, "expected an array of 2 to 3"},
        {"color", {1, "red", 1}, "expected a number"},
        {"mood", "Cross", "enumeration"},
        {"numbers", {1, "x"}, "expected an integer"},
        {"words", "a", "expected an array"},
        {"names", {{"fr", 1}}, "member 'fr' is not a string"},
        {"target", 5, "expected a path string"},
        {"target", "Nowhere", "missing object 'Nowhere'"},
        {"peer", "Plain", "has no component"},
        {"tuning", "Settings/Missing", "missing asset 'Settings/Missing'"},
        {"tuning", "Settings/NotSettings", "missing asset 'Settings/NotSettings'"},
        {"tuning", "../engine/Settings/Tuning", "missing asset"},
    };
    for (const Case& c : cases) {
        nlohmann::json component = {{"type", "TestFields"}};
        component[c.field] = c.value;
        // Holder carries the component with the one bad field. Plain exists but has no components,
        // which the "peer" case needs: its object is found and the component is not.
        const nlohmann::json document = {
            {"objects", {{{"name", "Holder"}, {"components", {component}}}, {{"name", "Plain"}}}}};
        std::vector<std::unique_ptr<GameObject>> roots;
        std::string error;
        EXPECT_FALSE(engine::AssetLoader::BuildObjects(document, "inline.json", roots, error))
            << c.field << " = " << c.value.dump();
        // On failure the caller gets no half-built objects.
        EXPECT_TRUE(roots.empty());
        const std::string place =
            std::string("inline.json: object 'Holder': component 'TestFields': field '") + c.field + "': ";
        EXPECT_TRUE(Contains(error, place) && Contains(error, c.message))
            << c.field << " = " << c.value.dump() << " gave: " << error;
    }
}

TEST_F(ContentLoadingTest, DocumentShapeErrorsAreRefused) {
    // Each text breaks one rule of the format: wrong kinds, unknown keys at the top or in an
    // object, a component without a type, or a registered type that is no component. An unknown
    // key is an error, so a misspelt one is not silently ignored.
    const char* documents[] = {
        R"([])",
        R"({"objects": {}})",
        R"({"objects": [], "extra": 1})",
        R"({"objects": [5]})",
        R"({"objects": [{"name": 5}]})",
        R"({"objects": [{"name": "A", "colour": 1}]})",
        R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "TestTuning"}]}]})",
        R"({"objects": [{"name": "A", "children": [{"name": "B", "position": "up"}]}]})",
        R"({"objects": [{"name": "A", "layer": 1.5}]})",
    };
    for (const char* text : documents) {
        std::vector<std::unique_ptr<GameObject>> roots;
        std::string error;
        EXPECT_FALSE(
            engine::AssetLoader::BuildObjects(nlohmann::json::parse(text), "shape.json", roots, error))
            << text;
        // Even when there is no object to name, the message starts with the file.
        EXPECT_TRUE(error.starts_with("shape.json")) << text << " gave: " << error;
        EXPECT_TRUE(roots.empty());
    }
}

TEST_F(ContentLoadingTest, AHeldSettingsAssetOutlivesACacheClearAndTheNextLoadReadsTheFileAgain) {
    const std::shared_ptr<TestTuning> held = engine::Resources::Hold<TestTuning>("Settings/Tuning");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held.get(), engine::Resources::Load<TestTuning>("Settings/Tuning")); // the cache's own
    // Marks this copy, so it can be told from one read again from the file, whose title is
    // "tuned".
    held->title = "changed while held";
    engine::Resources::ClearCache();
    EXPECT_EQ(held->title, "changed while held");
    TestTuning* reread = engine::Resources::Load<TestTuning>("Settings/Tuning");
    ASSERT_NE(reread, nullptr);
    // The held asset is still alive, so its address cannot have been reused, and different
    // pointers really mean different objects.
    EXPECT_NE(reread, held.get());
    EXPECT_EQ(reread->title, "tuned");
    // Asking for the wrong settings type gives null instead of a pointer of the wrong class.
    EXPECT_EQ(engine::Resources::Hold<OtherSettings>("Settings/Tuning"), nullptr);
}

TEST_F(ContentLoadingTest, SettingsAssetsLoadByResourcePathAndType) {
    TestTuning* tuning = engine::Resources::Load<TestTuning>("Settings/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->title, "tuned");
    EXPECT_EQ(engine::Resources::Load<TestTuning>("Settings/Tuning"), tuning); // kept once loaded
    EXPECT_EQ(engine::Resources::Load<OtherSettings>("Settings/Tuning"), nullptr);
    EXPECT_EQ(engine::Resources::Load<TestTuning>("Settings/Missing"), nullptr);
    // A wrong type or a missing file is answered with null alone; neither is logged.
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(engine::Resources::Load<TestTuning>("Settings/NotSettings"), nullptr);
    // Asked twice on purpose: the faulty file gives null both times but is reported only once.
    EXPECT_EQ(engine::Resources::Load<TestTuning>("Settings/NotSettings"), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Contains(logged[0], "Settings/NotSettings.json")) << logged[0];
}

TEST_F(ContentLoadingTest, SettingsAssetsMayReferToOthersButNotInALoop) {
    TestChain* head = engine::Resources::Load<TestChain>("Settings/ChainHead");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->next.Get(), engine::Resources::Load<TestChain>("Settings/ChainTail"));
    EXPECT_TRUE(logged.empty());
    // Following the references of these files would not come to an end, so the load has to notice
    // the loop and fail.
    for (const char* path : {"Settings/Loop", "Settings/LoopA"}) {
        logged.clear();
        EXPECT_EQ(engine::Resources::Load<TestChain>(path), nullptr) << path;
        ASSERT_FALSE(logged.empty()) << path;
        // Looks at the last line, since a failure inside the loop may be logged before that of the
        // asset asked for.
        EXPECT_TRUE(Contains(logged.back(), std::string(path) + ".json")) << logged.back();
    }
}

// ---------------------------------------------------------------- registry

TEST_F(ContentLoadingTest, MethodsAreCalledByNameWithTheirArgument) {
    GameObject& object = world->CreateGameObject("M");
    auto* f = object.AddComponent<TestFields>();
    auto& registry = engine::TypeRegistry::Instance();
    // Invoke takes its arguments as a list of Variants, hence the arrays of one.
    const Variant seven[] = {Variant(7)};
    const Variant word[] = {Variant("word")};
    const Variant half[] = {Variant(0.5f)};
    const Variant yes[] = {Variant(true)};
    EXPECT_TRUE(registry.Invoke(*f, "Poke", {}));
    EXPECT_TRUE(registry.Invoke(*f, "SetCount", seven));
    EXPECT_TRUE(registry.Invoke(*f, "SetLabel", word));
    EXPECT_TRUE(registry.Invoke(*f, "SetSpeed", half));
    EXPECT_TRUE(registry.Invoke(*f, "SetFlag", yes));
    EXPECT_TRUE(registry.Invoke(*f, "SetCount", {})); // a missing argument reads as the kind's zero
    EXPECT_EQ(f->pokes, 1);
    // SetCount got 7 first and then no argument, so 0 here proves that the second call took effect
    // and did not leave the old value.
    EXPECT_EQ(f->count, 0);
    EXPECT_EQ(f->label, "word");
    EXPECT_FLOAT_EQ(f->speed, 0.5f);
    EXPECT_TRUE(f->flag);
    EXPECT_FALSE(registry.Invoke(*f, "NoSuchMethod", {}));
    // Poke belongs to TestFields; the method is looked for on the type of the component given, not
    // on its neighbours.
    EXPECT_FALSE(registry.Invoke(object.transform(), "Poke", {}));
}

TEST_F(ContentLoadingTest, DerivedTypesInheritFieldsAndMethodsAndSendMessageReachesEveryTaker) {
    GameObject& object = world->CreateGameObject("M");
    auto* base = object.AddComponent<TestFields>();
    auto* derived = object.AddComponent<TestFieldsDerived>();
    object.AddComponent<TestRecorder>();
    auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* type = registry.TypeOf(*derived);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "TestFieldsDerived");
    EXPECT_NE(registry.FindField(*type, "extra"), nullptr);
    EXPECT_NE(registry.FindField(*type, "count"), nullptr);
    // Inheritance goes one way: the parent does not know the field its derived type adds.
    EXPECT_EQ(registry.FindField(*registry.Find("TestFields"), "extra"), nullptr);
    // Returns how many components took the call: the two with TestFields methods, while the
    // recorder on the same object has no Poke and is passed over.
    EXPECT_EQ(registry.SendMessage(object, "Poke"), 2);
    EXPECT_EQ(base->pokes, 1);
    EXPECT_EQ(derived->pokes, 1);
    EXPECT_EQ(registry.SendMessage(object, "NoSuchMethod"), 0);
}

// A subclass nobody registered should still answer to its registered base's methods; TypeOf
// matches the exact dynamic type only, and TypeInfo has no instance test to walk bases with.
TEST_F(ContentLoadingTest, DISABLED_UnregisteredSubclassAnswersToItsRegisteredBase) {
    class Unregistered : public TestFields {};
    GameObject& object = world->CreateGameObject("M");
    auto* sub = object.AddComponent<Unregistered>();
    EXPECT_EQ(engine::TypeRegistry::Instance().SendMessage(object, "Poke"), 1);
    EXPECT_EQ(sub->pokes, 1);
}

TEST_F(ContentLoadingTest, CreateByNameAnswersOnlyForTheRegisteredBase) {
    auto& registry = engine::TypeRegistry::Instance();
    auto launcher = registry.Create<TestLauncherBase>("", "TestLauncherA");
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->Which(), 1);
    EXPECT_NE(registry.Create<TestLauncherBase>("TestModule", "TestLauncherA"), nullptr);
    // The class exists, but in another module than the one named, so nothing is created.
    EXPECT_EQ(registry.Create<TestLauncherBase>("OtherModule", "TestLauncherA"), nullptr);
    EXPECT_EQ(registry.Create<TestLauncherBase>("", "NoSuchLauncher"), nullptr);
    // The name is registered, but under another base. Null here keeps the caller from getting a
    // pointer to a class the object does not derive from.
    EXPECT_EQ(registry.Create<TestUnrelatedBase>("", "TestLauncherA"), nullptr);
    EXPECT_EQ(registry.Find("NoSuchType"), nullptr);
}

} // namespace
