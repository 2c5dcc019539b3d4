/*
 * Tests the dialog manager from both ends: the calls that open a dialog, and the answers that come
 * back carrying its id as text. The first fixture collects callback results, log lines and trace
 * entries, and closes dialogs by calling the manager, the dialog record or the desktop backend.
 * The second draws the dialogs and answers them with taps at button centres. SP() makes the
 * manager inside the current world, so a world has to exist first, and a new world means a new
 * manager.
 */
#include "sdk/TLDialogManager.h"
#include "sdk/TLDesktopDialogBackend.h"

#include "engine/EventsTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A world with the bridge's trace entries and log lines collected.
class TLDialogManagerTest : public testing::Test {
protected:
    // The sink and listener capture `this` and are added after the world is made, so the vectors
    // start without what its construction logs or traces.
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        engine::Platform::SetSystemLanguageCode("en");
        world = std::make_unique<engine::World>();
        sink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        listener = engine::Trace::AddListener([this](const nlohmann::json& entry) {
            // value() with a default passes over entries that have no type, where at() would
            // throw.
            if (entry.value("type", "") == "dialog") traced.push_back(entry);
        });
    }
    // The callbacks are removed before the world goes, so nothing from its destruction is
    // recorded. The language is process-wide and is put back for the next test.
    void TearDown() override {
        engine::Trace::RemoveListener(listener);
        engine::Log::RemoveSink(sink);
        world.reset();
        engine::Platform::SetSystemLanguageCode("en");
    }

    // The handler copies `name` but keeps a pointer to the fixture, so it must not outlive the
    // test. Recorder("first") called with true adds "first ok", with false "first cancel".
    TLDialogHandle Recorder(const std::string& name) {
        return [this, name](bool ok) { answers.push_back(name + (ok ? " ok" : " cancel")); };
    }
    TLDesktopDialogBackend& Desktop() {
        auto* desktop = dynamic_cast<TLDesktopDialogBackend*>(&TLDialogManager::SP()->Backend());
        EXPECT_NE(desktop, nullptr);
        return *desktop;
    }

    std::unique_ptr<engine::World> world;
    std::vector<std::string> answers;
    std::vector<std::string> logged;
    std::vector<nlohmann::json> traced;
    int sink = 0;
    int listener = 0;
};

TEST_F(TLDialogManagerTest, IsMadeOnceOnAPersistentObjectNamedForTheNativeCallbacks) {
    // Has to come before the first SP(): Existing() only looks, while SP() creates.
    EXPECT_EQ(TLDialogManager::Existing(), nullptr);
    TLDialogManager* manager = TLDialogManager::SP();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(TLDialogManager::SP(), manager);
    EXPECT_EQ(TLDialogManager::Existing(), manager);
    EXPECT_EQ(manager->gameObject().Name(), "TLDialogManager");
    EXPECT_EQ(manager->gameObject().GetScene(), &world->PersistentScene());

    // The manager dies with its world, and Existing() must then give null instead of a dangling
    // pointer.
    world.reset();
    EXPECT_EQ(TLDialogManager::Existing(), nullptr);
}

TEST_F(TLDialogManagerTest, RatingTextsFollowTheSystemLanguage) {
    struct Case {
        const char* language;
        const char* dis;
        const char* ok;
        const char* cancel;
    };
    // The code is matched whole, not by its "zh" prefix: "zh-tw" falls back to English. The
    // English question and exclamation marks are full-width characters, so ASCII ones would fail
    // the comparison.
    const Case cases[] = {
        {"en", "Do you like this game？Please rate this game！", "OK", "Cancel"},
        {"zh-cn", "您喜欢这个游戏吗？请给这款游戏评分吧！", "立刻评价", "残忍拒绝"},
        {"zh", "您喜欢这个游戏吗？请给这款游戏评分吧！", "立刻评价", "残忍拒绝"},
        {"zh-tw", "Do you like this game？Please rate this game！", "OK", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::Platform::SetSystemLanguageCode(c.language);
        // The texts are set when the manager is made; within the same world SP() would return the
        // previous case's manager with its old texts.
        world = std::make_unique<engine::World>();
        TLDialogManager* manager = TLDialogManager::SP();
        EXPECT_EQ(manager->DisLable, c.dis);
        EXPECT_EQ(manager->OKLable, c.ok);
        EXPECT_EQ(manager->CancelLable, c.cancel);
    }
}

TEST_F(TLDialogManagerTest, TwoOpenDialogsAreToldApartByTheirIds) {
    TLDialogManager& manager = *TLDialogManager::SP();
    auto first = manager.ShowDialogOK("Rate", "first?", "Yes", "No", Recorder("first"));
    auto second = manager.ShowDialogOK("Rate", "second?", "Yes", "No", Recorder("second"));
    ASSERT_GE(first->ID, 0);
    ASSERT_NE(first->ID, second->ID);
    EXPECT_EQ(manager.OpenCount(), 2u);

    // The later dialog is answered first, so a manager that went by opening order instead of by id
    // would call the wrong handler.
    manager.OnSubmit(std::to_string(second->ID));
    EXPECT_EQ(answers, std::vector<std::string>{"second ok"});
    EXPECT_TRUE(manager.IsOpen(first->ID));
    EXPECT_FALSE(manager.IsOpen(second->ID));

    manager.OnCancel(std::to_string(first->ID));
    EXPECT_EQ(answers, (std::vector<std::string>{"second ok", "first cancel"}));
    EXPECT_EQ(manager.OpenCount(), 0u);
}

TEST_F(TLDialogManagerTest, AnAnswerForNoOpenDialogIsLoggedAndCallsNothing) {
    TLDialogManager& manager = *TLDialogManager::SP();
    auto dialog = manager.ShowDialog("", "Saved", Recorder("saved"));
    const std::string id = std::to_string(dialog->ID);
    manager.OnSubmit(id);
    ASSERT_EQ(answers.size(), 1u);

    // In turn: an id already answered, a number not given out, no number, no text, and a number
    // with a tail. "1x" has to be refused whole, not read as 1.
    const std::string badIds[] = {id, "99", "abc", "", "1x"};
    for (const std::string& bad : badIds) {
        SCOPED_TRACE("id '" + bad + "'");
        // Cleared for each id, so the two lines expected below are one from OnSubmit and one from
        // OnCancel.
        logged.clear();
        manager.OnSubmit(bad);
        manager.OnCancel(bad);
        EXPECT_EQ(answers.size(), 1u);
        ASSERT_EQ(logged.size(), 2u);
        EXPECT_NE(logged[0].find("undefined id:" + bad), std::string::npos) << logged[0];
    }
}

TEST_F(TLDialogManagerTest, ADismissedDialogReportsFalseOnceAndCloses) {
    TLDialogManager& manager = *TLDialogManager::SP();
    auto byId = manager.ShowDialogClose("", "Gone", "close", Recorder("by id"));
    auto byRecord = manager.ShowDialogOK("T", "Also gone", "ok", "close", Recorder("by record"));

    // One dialog is dismissed by id, the other through its own record; both handlers get false, as
    // with a cancel.
    manager.DissmissDialog(byId->ID);
    byRecord->Destroy();
    EXPECT_EQ(answers, (std::vector<std::string>{"by id cancel", "by record cancel"}));
    EXPECT_TRUE(Desktop().OpenDialogs().empty());

    logged.clear();
    byRecord->Destroy(); // already closed: nothing to dismiss
    EXPECT_TRUE(logged.empty());
    // Unlike a second Destroy() on the record, a second dismissal by id is logged, and neither
    // calls the handler again.
    manager.DissmissDialog(byId->ID);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("undefined id:" + std::to_string(byId->ID)), std::string::npos);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(TLDialogManagerTest, TheDesktopStandInTracesEachOpenedAndClosedDialog) {
    TLDialogManager& manager = *TLDialogManager::SP();
    auto plain = manager.ShowDialog("Note", "Hello", {});
    auto choice = manager.ShowDialogOK("Rate", "Like it?", "Sure", "Later", {});
    // Answered through the backend instead of the manager; the IsOpen check at the end shows that
    // the answer reached the manager. Both dialogs have empty handlers, which must not be called.
    Desktop().Answer(choice->ID, false);
    manager.DissmissDialog(plain->ID);

    ASSERT_EQ(traced.size(), 4u);
    // The entries are in call order: 0 opens `plain`, 1 opens `choice`, 2 closes `choice`, 3
    // closes `plain`.
    const nlohmann::json& opened = traced[1];
    EXPECT_EQ(opened["action"], "open");
    EXPECT_EQ(opened["id"], choice->ID);
    EXPECT_EQ(opened["title"], "Rate");
    EXPECT_EQ(opened["msg"], "Like it?");
    EXPECT_EQ(opened["buttons"], (nlohmann::json{"Sure", "Later"}));
    // ShowDialog takes no button text and gets a single "OK". The braces build a JSON array, not a
    // string.
    EXPECT_EQ(traced[0]["buttons"], nlohmann::json{"OK"});
    EXPECT_EQ(traced[2]["action"], "close");
    EXPECT_EQ(traced[2]["id"], choice->ID);
    EXPECT_EQ(traced[2]["answer"], "cancel");
    // The trace tells a dismissal from a cancel, though a handler gets false for both.
    EXPECT_EQ(traced[3]["answer"], "dismiss");
    EXPECT_FALSE(manager.IsOpen(choice->ID));
}

// The stand-in's drawing, driven by taps through the event system.
class TLDialogViewTest : public EventsTest {
protected:
    // `path` is relative to the manager's object. The rect is synced with its ancestors before its
    // corners are read, or they could be stale. Corners 0 and 2 are opposite, so their mean is the
    // centre: (100, 200) and (300, 260) give (200, 230).
    engine::Vec2 CentreOf(const std::string& path) {
        engine::GameObject* object = TLDialogManager::SP()->gameObject().FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        auto& rt = static_cast<engine::RectTransform&>(object->transform());
        rt.SyncWithAncestors();
        const auto corners = rt.GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
};

TEST_F(TLDialogViewTest, TheDialogCoversTheGameAndAClickOnAButtonAnswersIt) {
    // The image fills the whole canvas and records its events, so a tap that got through the
    // dialog would show up in `log`.
    Record<EventRecorder>(MakeImage("Game", canvas->gameObject(), {720, 1280}).gameObject());
    std::vector<bool> results;
    auto dialog = TLDialogManager::SP()->ShowDialogOK("Rate", "Like it?", "Sure", "Later",
                                                      [&](bool ok) { results.push_back(ok); });
    Frame();
    const std::string view =
        std::string(TLDesktopDialogBackend::CanvasName) + "/Dialog" + std::to_string(dialog->ID);

    Tap({360, 60}); // on the dim backdrop, away from the panel
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.empty()) << log.front();

    Tap(CentreOf(view + "/Panel/Button0"));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(TLDialogManager::SP()->IsOpen(dialog->ID));

    // After a frame the closed dialog's view is gone, and the same tap that the backdrop held back
    // now reaches the game.
    Frame();
    Tap({360, 60});
    EXPECT_NE(std::find(log.begin(), log.end(), "Game:click"), log.end());
    EXPECT_EQ(TLDialogManager::SP()->gameObject().FindChild(view), nullptr);
}

TEST_F(TLDialogViewTest, TheCloseButtonCancelsAndTheDialogDrawsAboveOtherCanvases) {
    // A high order on the game's canvas; the dialog's canvas must still be the last layer, the one
    // drawn on top.
    canvas->sortingOrder = 30000;
    MakeImage("Game", canvas->gameObject(), {720, 1280});
    std::vector<bool> results;
    auto dialog = TLDialogManager::SP()->ShowDialogClose("", "No Permission!", "close",
                                                         [&](bool ok) { results.push_back(ok); });
    Frame();
    ASSERT_FALSE(ui->DrawList().layers.empty());
    EXPECT_EQ(ui->DrawList().layers.back().canvas->gameObject().Name(), TLDesktopDialogBackend::CanvasName);

    Tap(CentreOf(std::string(TLDesktopDialogBackend::CanvasName) + "/Dialog" + std::to_string(dialog->ID) +
                 "/Panel/Button0"));
    // Button0 means false here but true in a ShowDialogOK dialog: the result depends on the kind
    // of dialog, not on the button's index.
    EXPECT_EQ(results, std::vector<bool>{false});
}

} // namespace
