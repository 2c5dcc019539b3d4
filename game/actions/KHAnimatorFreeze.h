#pragma once

#include <string>

namespace engine {
class Animator;
}

// Shows one pose of a state and holds it: play at the time, take one zero-length step so the pose
// is written, then switch the animator off. Shared by the stop actions and TLAnimatorCtrl.
class KHAnimatorFreeze {
public:
    static void At(engine::Animator& animator, const std::string& state, int layer, float normalizedTime);
};
