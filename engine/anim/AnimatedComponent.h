#pragma once

#include "engine/core/Component.h"
#include "engine/core/WorldList.h"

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
        for (AnimatedComponent* c : WorldList<AnimatedComponent>::Current())
            visit(*c);
    }

private:
    WorldListSlot listSlot_;
};

} // namespace engine
