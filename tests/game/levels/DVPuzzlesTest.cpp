/*
 * Tests two puzzles built in an empty scene: a keypad with its keys, and a controller that
 * switches between three state machines. For the keypad, typed text is read back from the display,
 * first by calling the controller directly and then through keys that are tapped. For the
 * machines, the active states are written as one string of digits, so that a single comparison
 * covers all three.
 */
#include "game/levels/DVInputBox.h"
#include "game/levels/DVL16Ctrl.h"
#include "game/levels/DVPasswordCtrl.h"

#include "game/support/LevelFixture.h"

#include "framework/ui/TLEventTriggerListener.h"

#include "engine/events/PointerEventData.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/TextRenderer.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using level_test::LevelFixture;

class DVPuzzlesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoadScene("Empty");
    }
    // A keypad of MaxLength 4 with its display.
    DVPasswordCtrl& Keypad() {
        engine::GameObject& keypad = world_->CreateGameObject("Keypad");
        auto* display = world_->CreateGameObject("Display", &keypad).AddComponent<engine::TextRenderer>();
        // The length limit is not set here: the tests rely on the component starting out with 4.
        auto* ctrl = keypad.AddComponent<DVPasswordCtrl>();
        ctrl->DisplayText = engine::Ref<engine::TextRenderer>(display);
        return *ctrl;
    }
    // Needs DisplayText to be wired, as Keypad() does.
    static std::string Shown(const DVPasswordCtrl& keypad) { return keypad.DisplayText->text; }
};

TEST_F(DVPuzzlesTest, TheKeypadShowsTheLastCharactersTypedAndRubsThemOut) {
    DVPasswordCtrl& keypad = Keypad();
    for (const char* key : {"1", "2", "3", "4", "5"})
        keypad.AddWord(key);
    // The limit drops the oldest character instead of refusing the new one: "5" pushes out "1".
    EXPECT_EQ(Shown(keypad), "2345");
    keypad.BackspaceWord();
    EXPECT_EQ(Shown(keypad), "234");

    keypad.ResetDisplay();
    EXPECT_EQ(Shown(keypad), "0");
    keypad.BackspaceWord();
    // The 0 on the display is only a placeholder. The typed word is empty, so rubbing out must
    // leave it empty.
    EXPECT_EQ(keypad.word, "") << "nothing to rub out";
    keypad.AddWord("7");
    EXPECT_EQ(Shown(keypad), "7") << "the first key replaces the 0";

    // Characters, not bytes.
    keypad.ResetDisplay();
    for (const char* key : {"A", "é", "猫", "Ω", "z"})
        keypad.AddWord(key);
    // These four characters take 2 + 3 + 2 + 1 = 8 bytes in UTF-8; a limit of four bytes would cut
    // into the middle of 猫.
    EXPECT_EQ(Shown(keypad), "é猫Ωz");
    keypad.BackspaceWord();
    // Rubs out the Ω as a whole; removing one byte would leave half a character behind.
    keypad.BackspaceWord();
    EXPECT_EQ(Shown(keypad), "é猫");
}

TEST_F(DVPuzzlesTest, KeysTypeTheirValueOrRubOutWhenTapped) {
    DVPasswordCtrl& keypad = Keypad();
    // The box is handed no reference to the keypad; being a child of it is the only link made
    // here.
    auto key = [&](const char* name, DVKeyCode code, const char* value) {
        engine::GameObject& object = world_->CreateGameObject(name, &keypad.gameObject());
        auto* box = object.AddComponent<DVInputBox>();
        box->m_keycode = code;
        box->m_keyvalue = value;
        return &object;
    };
    engine::GameObject* four = key("Key4", DVKeyCode::String, "4");
    engine::GameObject* back = key("Back", DVKeyCode::Backspace, "");
    engine::GameObject* clear = key("Clear", DVKeyCode::Clear, "");
    Frames(1); // the keys take their listeners when they first run
    // Calls the listener directly, so no canvas or ray is needed. A failed ASSERT leaves only this
    // lambda, not the test.
    auto tap = [](engine::GameObject* object) {
        engine::PointerEventData data;
        ASSERT_NE(object->GetComponent<TLEventTriggerListener>(), nullptr);
        object->GetComponent<TLEventTriggerListener>()->OnPointerClick(data);
    };
    tap(four);
    tap(four);
    EXPECT_EQ(Shown(keypad), "44");
    tap(back);
    EXPECT_EQ(Shown(keypad), "4");
    tap(clear);
    EXPECT_EQ(Shown(keypad), "4") << "a Clear key does nothing by itself";
}

TEST_F(DVPuzzlesTest, OneOfTheThreeMachinesIsActiveAtATime) {
    nlohmann::json machines = nlohmann::json::array();
    for (const char* name : {"A", "B", "C"})
        machines.push_back(
            {{"type", "StateMachine"},
             {"name", name},
             {"start", "S 1"},
             {"states", {{"S 1", nlohmann::json::object()}, {"S 2", nlohmann::json::object()}}}});
    const nlohmann::json document = {{"objects", {{{"name", "Level16"}, {"components", machines}}}}};
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    std::string error;
    // Stops here on a failed build, since front() below needs at least one object.
    ASSERT_TRUE(engine::AssetLoader::BuildObjects(document, "L16.json", roots, error)) << error;
    engine::GameObject& level = world_->Adopt(std::move(roots.front()));
    auto* ctrl = level.AddComponent<DVL16Ctrl>();
    // The order matters: the place in FsmComponent decides which machine each OnAnimatorStart call
    // moves and which digit it gets below.
    for (const char* name : {"A", "B", "C"})
        ctrl->FsmComponent.emplace_back(engine::StateMachine::Find(level, name));
    // Lets the machines enter their start state before the controller moves them.
    Frames(1);
    // One digit per machine in list order, 2 for "S 2" and 1 for anything else: "211" means that A
    // is in "S 2" and B and C are not.
    auto states = [&] {
        std::string s;
        for (const auto& machine : ctrl->FsmComponent)
            s += machine->ActiveStateName() == "S 2" ? "2" : "1";
        return s;
    };
    ctrl->OnAnimatorStart1();
    EXPECT_EQ(states(), "211");
    ctrl->OnAnimatorStart2();
    // Starting the second also sends the first back; otherwise this would read "221".
    EXPECT_EQ(states(), "121");
    ctrl->OnAnimatorStart3();
    EXPECT_EQ(states(), "112");
    ctrl->AllEnd();
    EXPECT_EQ(states(), "111");
}

} // namespace
