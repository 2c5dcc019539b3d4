#include "engine/anim/Animation.h"

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Animation::Animation() : self_(std::make_shared<Animation*>(this)) {}

Animation::~Animation() {
    *self_ = nullptr;
}

void Animation::Install(World& world) {
    world.AddPhaseHook(FramePhase::Animate, [weak = std::weak_ptr<Animation*>(self_)] {
        if (const auto self = weak.lock(); self && *self) (*self)->Step(Time::DeltaTime());
    });
}

void Animation::Step(float dt) {
    AnimatedComponent::ForEach([dt](AnimatedComponent& component) {
        // Not yet awake: still being built (a template), or on an object that never went live.
        if (component.HasAwoken() && component.IsActiveAndEnabled() && !component.IsDestroying())
            component.Advance(dt);
    });
}

} // namespace engine
