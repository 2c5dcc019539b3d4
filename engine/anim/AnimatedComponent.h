#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

// A component that the animation system advances every frame. Each one is listed from its
// construction to its destruction, in creation order, so that a frame visits them the same way
// on every run.
class AnimatedComponent : public Component {
public:
    AnimatedComponent();
    ~AnimatedComponent() override;

    // One frame's step of `dt` seconds of game time.
    virtual void Advance(float dt) = 0;

    // Calls `visit` with every listed component. Components made during the visit wait for the
    // next one; components that die during it are skipped.
    template <class F> static void ForEach(F&& visit) {
        ++visiting_;
        const std::size_t count = List().size();
        for (std::size_t i = 0; i < count; ++i)
            if (AnimatedComponent* c = List()[i]) visit(*c);
        if (--visiting_ == 0) Compact();
    }

private:
    static std::vector<AnimatedComponent*>& List();
    static void Compact();
    static inline int visiting_ = 0;
};

} // namespace engine
