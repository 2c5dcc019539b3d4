#include "engine/core/WorldList.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::World;

struct Member {
    std::string name;
    engine::WorldListSlot slot;
    void Join() { engine::WorldList<Member>::Add(*this, slot); }
    void Leave() { engine::WorldList<Member>::Remove(slot); }
};

using Members = engine::WorldList<Member>;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Member* m : Members::Current())
        names.push_back(m->name);
    return names;
}

// Members named "0".."n-1", all joined.
std::vector<std::unique_ptr<Member>> Joined(int count) {
    std::vector<std::unique_ptr<Member>> members;
    for (int i = 0; i < count; ++i) {
        members.push_back(std::make_unique<Member>(Member{std::to_string(i), {}}));
        members.back()->Join();
    }
    return members;
}

TEST(WorldListTest, KeepsTheJoiningOrderThroughLeavesAndClosingUp) {
    World world;
    auto members = Joined(6);
    members[0]->Join(); // listed already: stays where it is
    for (int i : {1, 3, 4, 5})
        members[static_cast<std::size_t>(i)]->Leave(); // enough holes to close them up
    members[3]->Leave();                               // left already: nothing
    members[4]->Join();                                // back, at the end
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "2", "4"}));
    EXPECT_EQ(Members::Current().size(), 3u);
    members[2]->Leave(); // its slot was moved by the closing up
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "4"}));
}

TEST(WorldListTest, AReadSkipsWhoLeavesDuringItAndNotWhoJoins) {
    World world;
    auto members = Joined(5);
    Member late{"late", {}};
    std::vector<std::string> visited;
    for (const Member* m : Members::Current()) {
        visited.push_back(m->name);
        if (m->name == "1") {
            for (int i : {0, 2, 3}) // behind, next and further on: more holes than members
                members[static_cast<std::size_t>(i)]->Leave();
            late.Join();
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"0", "1", "4"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "4", "late"}));
    late.Leave();
    members[1]->Leave();
    EXPECT_EQ(Names(), (std::vector<std::string>{"4"}));
}

TEST(WorldListTest, ANewMemberInheritsNothingFromOneThatLeft) {
    World world;
    auto members = Joined(3);
    members[1]->Leave();
    Member copy = *members[0]; // a copy of a listed member is not listed
    EXPECT_FALSE(copy.slot.Listed());
    copy.Leave();
    members[1] = std::make_unique<Member>(Member{"new", {}});
    members[1]->Join();
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "2", "new"}));
}

TEST(WorldListTest, AMemberOfAnotherWorldLeavesOnlyItsOwnList) {
    auto first = std::make_unique<World>();
    Member old{"old", {}};
    old.Join();
    auto second = std::make_unique<World>(); // current now
    Member here{"here", {}};
    here.Join(); // the same place in its list as `old` in the first's
    old.Leave();
    EXPECT_EQ(Names(), (std::vector<std::string>{"here"}));
    old.Join(); // listed in the first world: not taken into this one
    EXPECT_EQ(Names(), (std::vector<std::string>{"here"}));
    here.Leave();
    second.reset();
    EXPECT_TRUE(Members::Current().empty());
}

} // namespace
