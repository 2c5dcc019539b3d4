#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/WorldState.h"

#include <vector>

namespace engine {

// A component that the animation system advances every frame. Each one is listed in the world
// that is current when it is made, from its construction to its destruction, in creation order,
// so that a frame visits them the same way on every run.
class AnimatedComponent : public Component {
public:
    AnimatedComponent();
    ~AnimatedComponent() override;

    // One frame's step of `dt` seconds of game time.
    virtual void Advance(float dt) = 0;

    // Calls `visit` with every component listed in the current world. Components made during the
    // visit wait for the next one; components that die during it are skipped.
    template <class F> static void ForEach(F&& visit) {
        World* world = World::Current();
        if (!world) return;
        Listed& listed = world->State<Listed>();
        ++listed.visiting;
        const std::size_t count = listed.list.size();
        for (std::size_t i = 0; i < count; ++i)
            if (AnimatedComponent* c = listed.list[i]) visit(*c);
        if (--listed.visiting == 0) listed.Compact();
    }

private:
    struct Listed : WorldState {
        std::vector<AnimatedComponent*> list;
        // A visit in progress holds indices into the list: the dead leave holes until it ends.
        int visiting = 0;
        void Compact();
    };
};

} // namespace engine
