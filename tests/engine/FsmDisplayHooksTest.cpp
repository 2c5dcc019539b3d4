/*
 * Checks that the installed display hooks let state machine actions write and read text on both UI
 * texts and world labels. Install has to run before Current is asked for a hook. Objects without a
 * text component, and values that are not sprites, have to be refused with false.
 */
#include "engine/ui/FsmDisplayHooks.h"

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmSpriteHook.h"
#include "engine/fsm/FsmTextHook.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FsmDisplayHooks, TextActionsReachUiTextsAndWorldLabels) {
    engine::Time::Reset();
    engine::World world;
    engine::FsmDisplayHooks::Install();
    engine::FsmTextHook* hook = engine::FsmTextHook::Current();
    ASSERT_NE(hook, nullptr);

    engine::GameObject& ui = world.CreateGameObject("Label");
    ui.AddComponent<engine::Text>();
    engine::GameObject& label = world.CreateGameObject("Sign");
    label.AddComponent<engine::TextRenderer>();
    engine::GameObject& plain = world.CreateGameObject("Plain");

    // Both kinds of text component go through the same hook calls, and reading back confirms the
    // write.
    for (engine::GameObject* object : {&ui, &label}) {
        EXPECT_TRUE(hook->SetText(*object, "4711"));
        std::string read;
        EXPECT_TRUE(hook->GetText(*object, read));
        EXPECT_EQ(read, "4711");
    }
    // "Plain" has neither text component, so both directions must report failure.
    std::string none;
    EXPECT_FALSE(hook->SetText(plain, "x"));
    EXPECT_FALSE(hook->GetText(plain, none));
    // Something that is not a sprite is refused.
    EXPECT_FALSE(engine::FsmSpriteHook::Current()->SetSprite(label, engine::Ref<engine::Object>(&plain)));
}

} // namespace
