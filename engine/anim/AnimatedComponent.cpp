#include "engine/anim/AnimatedComponent.h"

#include <algorithm>

namespace engine {

AnimatedComponent::AnimatedComponent() {
    if (World* world = World::Current()) world->State<Listed>().list.push_back(this);
}

AnimatedComponent::~AnimatedComponent() {
    World* world = World::Current();
    if (!world) return;
    Listed& listed = world->State<Listed>();
    const auto it = std::find(listed.list.begin(), listed.list.end(), this);
    if (it == listed.list.end()) return;
    if (listed.visiting > 0)
        *it = nullptr;
    else
        listed.list.erase(it);
}

void AnimatedComponent::Listed::Compact() {
    std::erase(list, nullptr);
}

} // namespace engine
