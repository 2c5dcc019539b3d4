/*
 * Checks that cameras, state machines, colliders, sort keys and FSM globals belong to a world and
 * do not leak into another. The static calls used here answer for the current world, which is the
 * one created last. One test replaces a world with a new one; the other keeps two alive and
 * destroys the older first. Both put boxes at the origin, so an overlap query there shows by name
 * whose physics answered.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/StateMachine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::World;

// A world with a camera, a machine and a one-unit box at the origin.
std::unique_ptr<World> FurnishedWorld(const std::string& boxName) {
    auto world = std::make_unique<World>();
    world->CreateGameObject("Camera").AddComponent<engine::Camera>();
    world->CreateGameObject("Machine").AddComponent<engine::StateMachine>();
    world->CreateGameObject(boxName).AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    return world;
}

std::vector<std::string> HitsAtOrigin() {
    // Brings the colliders up to date with their objects' transforms before the query, since no
    // frame is run in these tests.
    engine::Physics2D::SyncTransforms();
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({0, 0}, hits);
    std::vector<std::string> names;
    for (const engine::Collider2D* hit : hits)
        names.push_back(hit->gameObject().Name());
    return names;
}

class WorldStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::SetSize(720, 1280);
    }
};

TEST_F(WorldStateTest, ANewWorldStartsWithNoneOfTheLastOnesState) {
    int providerCalls = 0;
    auto first = FurnishedWorld("Box");
    engine::Physics2D::SetSortKeyProvider([&providerCalls](const engine::GameObject&, engine::SortKey2D&) {
        ++providerCalls;
        // Answering false supplies no key; the provider is here only to have its calls counted.
        return false;
    });
    engine::FsmGlobals::Declare("Score", engine::FsmVarType::Int, std::int32_t{3});
    EXPECT_EQ(HitsAtOrigin(), (std::vector<std::string>{"Box"}));
    EXPECT_EQ(engine::Camera::AllEnabled().size(), 1u);
    EXPECT_EQ(engine::StateMachine::Live().size(), 1u);
    // Shows that the query does consult the provider. Without this, the unchanged count at the end
    // would prove nothing.
    ASSERT_EQ(providerCalls, 1);
    first.reset();

    auto second = std::make_unique<World>();
    EXPECT_TRUE(engine::Camera::AllEnabled().empty());
    EXPECT_TRUE(engine::StateMachine::Live().empty());
    EXPECT_EQ(engine::FsmGlobals::Find("Score"), nullptr);
    second->CreateGameObject("Other").AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    EXPECT_EQ(HitsAtOrigin(), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(providerCalls, 1) << "the first world's sort keys reached the second";
}

TEST_F(WorldStateTest, TwoWorldsAliveKeepTheirObjectsApart) {
    auto first = FurnishedWorld("First");
    auto second = FurnishedWorld("Second");
    // Both boxes cover the same point, so a shared physics state would report two names.
    EXPECT_EQ(HitsAtOrigin(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(engine::Camera::AllEnabled().size(), 1u);
    EXPECT_EQ(engine::StateMachine::Live().size(), 1u);

    // Its colliders leave its own physics, and the current world stays current.
    first.reset();
    EXPECT_EQ(World::Current(), second.get());
    EXPECT_EQ(HitsAtOrigin(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(engine::Camera::AllEnabled().size(), 1u);
    second.reset();
    // Destroying the current world leaves none, and the camera list must then read as empty.
    EXPECT_EQ(World::Current(), nullptr);
    EXPECT_TRUE(engine::Camera::AllEnabled().empty());
}

} // namespace
