/*
 * Ties a component's place in the world's animation list to its lifetime, through a slot that the
 * constructor fills and the destructor gives back.
 */
#include "engine/anim/AnimatedComponent.h"

namespace engine {

AnimatedComponent::AnimatedComponent() {
    WorldList<AnimatedComponent>::Add(*this, listSlot_);
}

AnimatedComponent::~AnimatedComponent() {
    WorldList<AnimatedComponent>::Remove(listSlot_);
}

} // namespace engine
