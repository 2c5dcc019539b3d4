#pragma once

namespace engine {

// Lets the state machines' text and sprite actions reach what objects show: UI texts and images,
// world text labels and sprite renderers.
class FsmDisplayHooks {
public:
    static void Install();
};

} // namespace engine
