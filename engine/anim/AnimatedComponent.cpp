#include "engine/anim/AnimatedComponent.h"

#include <algorithm>

namespace engine {

AnimatedComponent::AnimatedComponent() {
    List().push_back(this);
}

AnimatedComponent::~AnimatedComponent() {
    auto& list = List();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // A visit in progress holds indices into the list: leave a hole and close it afterwards.
    if (visiting_ > 0)
        *it = nullptr;
    else
        list.erase(it);
}

std::vector<AnimatedComponent*>& AnimatedComponent::List() {
    static std::vector<AnimatedComponent*> list;
    return list;
}

void AnimatedComponent::Compact() {
    std::erase(List(), nullptr);
}

} // namespace engine
