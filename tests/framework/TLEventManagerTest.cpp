/*
 * Drives the event bus with listeners that write their names to a log, then compares the order of
 * the calls. A raise walks a tag's registrations from the newest back to the oldest. A
 * registration belongs to a pair of owner and tag; removing it only marks it, so it is skipped at
 * once but keeps its place until Update takes it out. That delay is what lets listeners add,
 * remove and raise during a dispatch, and many tests therefore check the bus both before and after
 * Update. The last tests cover interned tags and the trace entry written for each raise.
 */
#include "framework/core/TLEventManager.h"

#include "engine/core/Trace.h"
#include "framework/support/ScopedServices.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class TLEventManagerTest : public ::testing::Test {
protected:
    // A listener that logs its name, then runs `then` (re-entrant actions on the bus).
    TLEventHandler Listener(std::string name, std::function<void()> then = {}) {
        // The name is logged before the action runs, so whatever a nested raise logs comes after
        // the listener that caused it. The handler captures the fixture, and many actions capture
        // locals of the test, so it must not be called once those are gone.
        return [this, name = std::move(name), then = std::move(then)](const std::string&, TLEventArgs) {
            log.push_back(name);
            if (then) then();
        };
    }

    // Clears the log first, so each result covers one raise. Listeners that raise from inside a
    // dispatch call ExecuteEvent directly, because this would wipe what the outer raise has logged
    // so far.
    Log Raise(std::string_view tag = "Tap") {
        log.clear();
        bus->ExecuteEvent(tag);
        return log;
    }

    // Declared before the owners and so destroyed after them: at the end of a test the bus
    // outlives owners that are still registered.
    ScopedEventManager bus;
    Log log;
    TLIdentity a, b, c, d; // owners
};

TEST_F(TLEventManagerTest, NewestListenerIsCalledFirst) {
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tap", Listener("B"), &b);
    bus->AddEvent("Tap", Listener("C"), &c);
    EXPECT_EQ(Raise(), (Log{"C", "B", "A"}));
}

TEST_F(TLEventManagerTest, RemovalMovesTheLastListenerIntoTheGap) {
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tap", Listener("B"), &b);
    bus->AddEvent("Tap", Listener("C"), &c);
    bus->AddEvent("Tap", Listener("D"), &d);
    bus->RemoveEvent("Tap", &b);
    // B is only marked so far. It is skipped, and the others keep their order.
    EXPECT_EQ(Raise(), (Log{"D", "C", "A"}));
    // The pass turns A, B, C, D into A, D, C by moving D into B's place. Walked from the end this
    // gives C, D, A, so newest-first order holds only until a removal has been carried out.
    bus->Update();
    EXPECT_EQ(Raise(), (Log{"C", "D", "A"}));
    EXPECT_EQ(bus->ListenerCount("Tap"), 3u);
    EXPECT_FALSE(bus->HasTarget(&b));
}

TEST_F(TLEventManagerTest, ListenerReceivesTheRaisedTagAndArguments) {
    std::string seenTag;
    std::vector<engine::Variant> seenArgs;
    bus->AddEvent(
        "PickUpItem",
        [&](const std::string& tag, TLEventArgs args) {
            // Both values are copied out so that they can be checked after the raise has returned.
            seenTag = tag;
            seenArgs.assign(args.begin(), args.end());
        },
        &a);
    const std::array<engine::Variant, 2> args{std::int32_t{7}, "key"};
    bus->ExecuteEvent("PickUpItem", args);
    EXPECT_EQ(seenTag, "PickUpItem");
    EXPECT_EQ(seenArgs, (std::vector<engine::Variant>{std::int32_t{7}, "key"}));
    // The second raise carries no arguments, and the handler's assign then empties seenArgs, which
    // shows that nothing lingers from the first.
    bus->ExecuteEvent("PickUpItem");
    EXPECT_TRUE(seenArgs.empty());
}

TEST_F(TLEventManagerTest, TagsAreCaseSensitiveAndUnknownTagsAreIgnored) {
    bus->AddEvent("Tap", Listener("A"), &a);
    EXPECT_TRUE(Raise("tap").empty());
    EXPECT_TRUE(Raise("Nobody").empty());
    EXPECT_EQ(Raise("Tap"), (Log{"A"}));
}

TEST_F(TLEventManagerTest, OneOwnerMayListenToSeveralTags) {
    bus->AddEvent("Tap", Listener("tap"), &a);
    bus->AddEvent("Drop", Listener("drop"), &a);
    EXPECT_EQ(Raise("Tap"), (Log{"tap"}));
    EXPECT_EQ(Raise("Drop"), (Log{"drop"}));
}

TEST_F(TLEventManagerTest, SecondRegistrationForOwnerAndTagKeepsTheFirstHandler) {
    bus->AddEvent("Tap", Listener("first"), &a);
    // The pair of a and "Tap" is already taken, so this call is ignored; it neither replaces the
    // handler nor adds a second one.
    bus->AddEvent("Tap", Listener("second"), &a);
    EXPECT_EQ(Raise(), (Log{"first"}));
    EXPECT_EQ(bus->ListenerCount("Tap"), 1u);
}

TEST_F(TLEventManagerTest, RemoveThenAddBeforeTheRemovalPassKeepsTheFirstHandler) {
    bus->AddEvent("Tap", Listener("first"), &a);
    bus->RemoveEvent("Tap", &a);
    // The marked registration is still in the list, so adding the same pair revives it with its
    // old handler and drops the new one. To change a handler, Update has to run between the
    // removal and the addition.
    bus->AddEvent("Tap", Listener("second"), &a);
    bus->Update();
    EXPECT_EQ(Raise(), (Log{"first"}));
    EXPECT_TRUE(bus->HasTarget(&a));
}

TEST_F(TLEventManagerTest, RemovedListenerIsNotCalledAndLeavesAtTheRemovalPass) {
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->RemoveEvent("Tap", &a);
    EXPECT_TRUE(Raise().empty());
    // The count still includes a marked registration, although it is no longer called. Only Update
    // brings the count down, and after that the same pair can be added with a new handler.
    EXPECT_EQ(bus->ListenerCount("Tap"), 1u);
    bus->Update();
    EXPECT_EQ(bus->ListenerCount("Tap"), 0u);
    EXPECT_FALSE(bus->HasTarget(&a));
    bus->AddEvent("Tap", Listener("again"), &a);
    EXPECT_EQ(Raise(), (Log{"again"}));
}

TEST_F(TLEventManagerTest, RemoveAllEventDropsEveryRegistrationOfTheOwner) {
    bus->AddEvent("Tap", Listener("A.tap"), &a);
    bus->AddEvent("Drop", Listener("A.drop"), &a);
    bus->AddEvent("Tap", Listener("B"), &b);
    // One call marks the owner's registrations under both tags and leaves B, which shares "Tap",
    // alone.
    bus->RemoveAllEvent(&a);
    bus->RemoveAllEvent(&c); // no registrations: nothing happens
    bus->Update();
    EXPECT_EQ(Raise("Tap"), (Log{"B"}));
    EXPECT_TRUE(Raise("Drop").empty());
    EXPECT_FALSE(bus->HasTarget(&a));
    EXPECT_TRUE(bus->HasTarget(&b));
}

// A dead owner's registrations are never called, and an owner made in the very same storage
// (as an allocator reusing the block would) neither inherits nor revives them.
TEST_F(TLEventManagerTest, AnOwnerBornWhereADeadOneLivedStartsAfresh) {
    // Building both owners in one buffer gives them the same address on every run, instead of
    // hoping that an allocator reuses a block. The test then has to call the destructors itself.
    alignas(TLIdentity) std::byte storage[sizeof(TLIdentity)];
    TLIdentity* first = new (storage) TLIdentity;
    bus->AddEvent("Tap", Listener("first"), first);
    bus->AddEvent("Drop", Listener("first.drop"), first);
    // Nothing is removed by hand: the end of the owner's life alone has to silence its
    // registrations.
    first->~TLIdentity();
    EXPECT_TRUE(Raise("Tap").empty());

    TLIdentity* second = new (storage) TLIdentity;
    // No Update has run, so the dead registration for the same tag and address is still there. If
    // the bus told owners apart by address alone, this call would revive "first", as a removal
    // followed by an addition does.
    bus->AddEvent("Tap", Listener("second"), second);
    EXPECT_EQ(Raise("Tap"), (Log{"second"}));
    bus->Update();
    EXPECT_EQ(Raise("Tap"), (Log{"second"}));
    EXPECT_TRUE(Raise("Drop").empty());
    // The pass also clears tags under which the new owner never registered.
    EXPECT_EQ(bus->ListenerCount("Drop"), 0u);
    second->~TLIdentity();
}

TEST_F(TLEventManagerTest, NonexistentRemovalsAreIgnored) {
    bus->AddEvent("Tap", Listener("A"), &a);
    // One call names a tag without listeners and the other an owner that is not registered under a
    // known tag.
    bus->RemoveEvent("Drop", &a);
    bus->RemoveEvent("Tap", &b);
    bus->Update();
    EXPECT_EQ(Raise(), (Log{"A"}));
}

TEST_F(TLEventManagerTest, ListenerRemovingItselfDuringDispatchIsNotCalledAgain) {
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tap", Listener("B", [&] { bus->RemoveEvent("Tap", &b); }), &b);
    EXPECT_EQ(Raise(), (Log{"B", "A"}));
    // The list keeps both entries while it is being walked, so the removal cannot shift A out of
    // its turn.
    EXPECT_EQ(bus->ListenerCount("Tap"), 2u);
    EXPECT_EQ(Raise(), (Log{"A"}));
    bus->Update();
    EXPECT_EQ(bus->ListenerCount("Tap"), 1u);
}

TEST_F(TLEventManagerTest, ListenerRemovingAnotherNotYetCalledPreventsTheCall) {
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tap", Listener("B"), &b);
    // C is the newest and runs first, so A is already marked when the walk gets to it; B in
    // between is not affected.
    bus->AddEvent("Tap", Listener("C", [&] { bus->RemoveAllEvent(&a); }), &c);
    EXPECT_EQ(Raise(), (Log{"C", "B"}));
}

TEST_F(TLEventManagerTest, ListenerAddedDuringDispatchIsFirstCalledByTheNextRaise) {
    bool added = false;
    bus->AddEvent("Tap",
                  Listener("A",
                           [&] {
                               if (added) return;
                               added = true;
                               // B joins behind the point the walk has reached on its way down, so
                               // this raise does not call it. The flag keeps the second raise from
                               // adding anything again.
                               bus->AddEvent("Tap", Listener("B"), &b);
                               bus->AddEvent("Other", Listener("other"), &b);
                           }),
                  &a);
    EXPECT_EQ(Raise(), (Log{"A"}));
    EXPECT_EQ(Raise(), (Log{"B", "A"}));
    EXPECT_EQ(Raise("Other"), (Log{"other"}));
}

TEST_F(TLEventManagerTest, NestedRaisesRunToCompletionBeforeTheOuterWalkContinues) {
    int depth = 0;
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tap",
                  Listener("B",
                           [&] {
                               if (depth++ == 0) bus->ExecuteEvent("Tap");
                           }),
                  &b);
    bus->AddEvent("Tap", Listener("C", [&] { bus->ExecuteEvent("Inner"); }), &c);
    bus->AddEvent("Inner", Listener("inner"), &d);
    // The outer raise logs C, inner, B. B then raises "Tap" once more, which logs C, inner, B, A
    // in full, with depth stopping a third round. The last A belongs to the outer walk.
    EXPECT_EQ(Raise(), (Log{"C", "inner", "B", "C", "inner", "B", "A", "A"}));
}

// Tags of every length up to past two words, many sharing prefixes and suffixes, so that
// each reaches its own listeners only, also after the tag table has grown.
TEST_F(TLEventManagerTest, ManyTagsOfEveryLengthStayDistinct) {
    // The empty string counts as a tag like the others and gets its own listener.
    std::vector<std::string> tags{""};
    for (int length = 1; length <= 40; ++length) {
        tags.push_back(std::string(static_cast<std::size_t>(length), 'x'));
        tags.push_back(std::string(static_cast<std::size_t>(length - 1), 'x') + 'y');
        // Length 1 is left out because it would give "y" a second time, under a second owner, and
        // raising it would then log two lines.
        if (length > 1) tags.push_back('y' + std::string(static_cast<std::size_t>(length - 1), 'x'));
    }
    // Sized in one go, because the bus is handed the addresses of the elements and a growing
    // vector would move them.
    std::vector<TLIdentity> owners(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i)
        bus->AddEvent(tags[i], Listener(tags[i]), &owners[i]);
    for (const std::string& tag : tags)
        EXPECT_EQ(Raise(tag), (Log{tag})) << '"' << tag << '"';
    // Differs from a registered tag in its last character only, so comparing a prefix would not be
    // enough to turn it away.
    EXPECT_TRUE(Raise("xxxxxxxxz").empty());
}

TEST_F(TLEventManagerTest, NewTagsAddedDuringDispatchDoNotDisturbIt) {
    std::vector<TLIdentity> owners(200);
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tap",
                  Listener("B",
                           [&] {
                               // Two hundred new tags arrive while "Tap" is being walked, so the
                               // tag storage may grow under the walk. A, which is still to be
                               // called, has to be reached all the same.
                               for (std::size_t i = 0; i < owners.size(); ++i)
                                   bus->AddEvent("Tag" + std::to_string(i), Listener("new"), &owners[i]);
                           }),
                  &b);
    EXPECT_EQ(Raise(), (Log{"B", "A"}));
    EXPECT_EQ(Raise("Tag199"), (Log{"new"}));
}

// A tag interned before or after its listeners registered, on this bus or a fresh one, reaches
// exactly the listeners raising its text reaches, and is traced under its text.
TEST_F(TLEventManagerTest, InternedTagsReachTheListenersOfTheirText) {
    const TLEventTag early("Tap");
    bus->AddEvent("Tap", Listener("A"), &a);
    bus->AddEvent("Tapped", Listener("B"), &b);
    const TLEventTag late("Tapped");
    // Equal text gives the same id however often it is interned, and "Tap" stays apart from the
    // longer "Tapped".
    EXPECT_EQ(early.Id(), TLEventTag("Tap").Id());
    EXPECT_NE(early.Id(), late.Id());
    EXPECT_EQ(late.Text(), "Tapped");

    log.clear();
    bus->ExecuteEvent(early);
    bus->ExecuteEvent(late);
    bus->ExecuteEvent(TLEventTag("NobodyListens"));
    EXPECT_EQ(log, (Log{"A", "B"}));

    bus->RemoveEvent("Tap", &a);
    bus->Update();
    log.clear();
    bus->ExecuteEvent(early);
    EXPECT_TRUE(log.empty());

    // A tag is made without naming a bus, so the ones interned above must work on this second bus
    // too. It has its own listeners: "Tapped" reaches C alone and "Tap" reaches nobody.
    TLEventManager other;
    other.AddEvent("Tapped", Listener("C"), &c);
    log.clear();
    other.ExecuteEvent(late);
    other.ExecuteEvent(early);
    EXPECT_EQ(log, (Log{"C"}));

    std::vector<nlohmann::json> entries;
    // The callback writes to the local vector, so it has to be taken off with its token before the
    // test ends.
    const int token = engine::Trace::AddListener([&](const nlohmann::json& e) { entries.push_back(e); });
    bus->ExecuteEvent(late);
    engine::Trace::RemoveListener(token);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["tag"], "Tapped");
}

TEST_F(TLEventManagerTest, RaisesAreTracedWithTheirArguments) {
    std::vector<nlohmann::json> entries;
    const int token = engine::Trace::AddListener([&](const nlohmann::json& e) { entries.push_back(e); });
    const std::array<engine::Variant, 2> args{std::int32_t{3}, "s1"};
    bus->ExecuteEvent("LevelWin", args);
    bus->ExecuteEvent("Nobody");
    engine::Trace::RemoveListener(token);
    // The raise that nobody listens to is traced as well, with an empty array for its arguments.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["type"], "event");
    EXPECT_EQ(entries[0]["tag"], "LevelWin");
    EXPECT_EQ(entries[0]["args"], (nlohmann::json::array({args[0].ToJson(), args[1].ToJson()})));
    EXPECT_EQ(entries[1]["tag"], "Nobody");
    EXPECT_EQ(entries[1]["args"], nlohmann::json::array());
}

} // namespace
