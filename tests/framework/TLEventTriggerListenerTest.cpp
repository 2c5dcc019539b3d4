/*
 * Tests a component that passes an object's pointer events on to subscribed callbacks, and that
 * can take its object out of raycasts. A journal binds its methods to the component's events;
 * simulated presses and taps from the base fixture then travel through the input code to the
 * component and end up as lines in the journal. Comparing those lines shows which object was
 * reached and in what order. Journals are bound by raw pointer, so each has to live until the last
 * input of its test.
 */
#include "TLButtonTestSupport.h"

#include "framework/input/TL2DRaycaster.h"
#include "framework/ui/TLEventTriggerListener.h"

namespace {

using Lines = std::vector<std::string>;

// Writes "object:event" for each callback, and keeps the last event data it was given.
struct ListenerJournal {
    Lines lines;
    const engine::PointerEventData* lastData = nullptr;
    void Click(engine::GameObject& go, engine::PointerEventData& d) { Write(go, "click", d); }
    void Down(engine::GameObject& go, engine::PointerEventData& d) { Write(go, "down", d); }
    void Enter(engine::GameObject& go, engine::PointerEventData& d) { Write(go, "enter", d); }
    void Exit(engine::GameObject& go, engine::PointerEventData& d) { Write(go, "exit", d); }
    void Up(engine::GameObject& go, engine::PointerEventData& d) { Write(go, "up", d); }
    // Only the address of the event data is kept. lastData therefore shows the state at the time
    // it is read, and each later callback replaces it.
    void Write(engine::GameObject& go, const char* what, engine::PointerEventData& d) {
        lines.push_back(go.Name() + ":" + what);
        lastData = &d;
    }
    // The method is a template argument and the journal is the bound target. Calling this twice
    // with the same pair builds two delegates that compare equal, which is how a callback can be
    // removed without keeping the original.
    template <auto M> static TLEventTriggerListener::VoidDelegate1 On(ListenerJournal* j) {
        return TLEventTriggerListener::VoidDelegate1::Bind<M>(j);
    }
    void SubscribeAll(TLEventTriggerListener& l) {
        l.OnClick.Add(On<&ListenerJournal::Click>(this));
        l.OnDown.Add(On<&ListenerJournal::Down>(this));
        l.OnEnter.Add(On<&ListenerJournal::Enter>(this));
        l.OnExit.Add(On<&ListenerJournal::Exit>(this));
        l.OnUp.Add(On<&ListenerJournal::Up>(this));
    }
};

class TLEventTriggerListenerTest : public ButtonsTest {
protected:
    engine::GameObject& Target() {
        return MakeImage("Target", canvas->gameObject(), {100, 100}).gameObject();
    }
    // Counts the components on the object itself, so a second one added by Get would show up.
    static int Listeners(const engine::GameObject& go) {
        std::vector<TLEventTriggerListener*> found;
        go.GetComponents(found);
        return static_cast<int>(found.size());
    }
};

TEST_F(TLEventTriggerListenerTest, GetAddsAListenerOnlyWhenTheObjectHasNone) {
    engine::GameObject& go = Target();
    TLEventTriggerListener& first = TLEventTriggerListener::Get(go);
    EXPECT_EQ(Listeners(go), 1);
    // Addresses are compared, since a second call has to return the very same component.
    EXPECT_EQ(&TLEventTriggerListener::Get(go), &first);
    EXPECT_EQ(Listeners(go), 1);
    EXPECT_TRUE(first.RaycasetValid);
    EXPECT_TRUE(first.IsRaycastValid());
    // The flag, spelled as it is, feeds straight into IsRaycastValid.
    first.RaycasetValid = false;
    EXPECT_FALSE(first.IsRaycastValid());
}

TEST_F(TLEventTriggerListenerTest, ATapReachesEveryCallbackWithTheObjectAndThePointer) {
    engine::GameObject& go = Target();
    ListenerJournal journal;
    journal.SubscribeAll(TLEventTriggerListener::Get(go));
    Frame();
    Press(At({}));
    ASSERT_NE(journal.lastData, nullptr);
    // Checked before the release, because up, click and exit each overwrite lastData.
    EXPECT_EQ(journal.lastData->pointerPress.Get(), &go);
    Release(At({}));
    EXPECT_EQ(journal.lines,
              (Lines{"Target:enter", "Target:down", "Target:up", "Target:click", "Target:exit"}));
}

TEST_F(TLEventTriggerListenerTest, TheSecondaryMouseButtonIsForwardedToo) {
    UseMouse();
    engine::GameObject& go = Target();
    ListenerJournal journal;
    // Only clicks are subscribed, so the enter and down events of the mouse leave no lines in the
    // journal.
    TLEventTriggerListener::Get(go).OnClick.Add(ListenerJournal::On<&ListenerJournal::Click>(&journal));
    Frame();
    MousePress(engine::MouseButton::Right, At({}));
    MouseRelease(engine::MouseButton::Right);
    ASSERT_EQ(journal.lines, (Lines{"Target:click"}));
    EXPECT_EQ(journal.lastData->button, engine::InputButton::Right);
}

TEST_F(TLEventTriggerListenerTest, ARemovedCallbackIsNoLongerCalled) {
    engine::GameObject& go = Target();
    ListenerJournal kept, removed;
    TLEventTriggerListener& listener = TLEventTriggerListener::Get(go);
    listener.OnClick.Add(ListenerJournal::On<&ListenerJournal::Click>(&kept));
    listener.OnClick.Add(ListenerJournal::On<&ListenerJournal::Click>(&removed));
    // The delegate is built anew and found by its method and target together. Matching by method
    // alone could take away the callback of the other journal.
    listener.OnClick.Remove(ListenerJournal::On<&ListenerJournal::Click>(&removed));
    Frame();
    Tap(At({}));
    EXPECT_EQ(kept.lines, (Lines{"Target:click"}));
    EXPECT_TRUE(removed.lines.empty());
}

TEST_F(TLEventTriggerListenerTest, WhileNotValidTheSceneRaycasterLetsTapsThroughToWhatLiesBehind) {
    AddSceneCamera<TL2DRaycaster>();
    ListenerJournal journal;
    engine::GameObject& door = SceneObject("Door", {0, 0, 0});
    // At z = -1 the lever lies in front of the door, so it takes the tap while it is valid.
    engine::GameObject& lever = SceneObject("Lever", {0, 0, -1});
    TLEventTriggerListener::Get(door).OnClick.Add(ListenerJournal::On<&ListenerJournal::Click>(&journal));
    TLEventTriggerListener& front = TLEventTriggerListener::Get(lever);
    front.OnClick.Add(ListenerJournal::On<&ListenerJournal::Click>(&journal));
    Frame();
    // Done once, after both objects have been placed; nothing moves between the three taps.
    engine::Physics2D::SyncTransforms();

    Tap(At({}));
    // The middle tap must go on to the door instead of being swallowed by the lever, and setting
    // the flag back restores the first result. Both objects write to one journal, so it also shows
    // that each tap clicked a single object.
    front.RaycasetValid = false;
    Tap(At({}));
    front.RaycasetValid = true;
    Tap(At({}));
    EXPECT_EQ(journal.lines, (Lines{"Lever:click", "Door:click", "Lever:click"}));
}

} // namespace
