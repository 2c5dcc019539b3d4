#include "engine/events/BaseRaycaster.h"

#include <algorithm>

namespace engine {

BaseRaycaster::~BaseRaycaster() {
    UnregisterRaycaster();
}

void BaseRaycaster::RegisterRaycaster() {
    if (std::find(registered_.begin(), registered_.end(), this) == registered_.end())
        registered_.push_back(this);
}

void BaseRaycaster::UnregisterRaycaster() {
    registered_.erase(std::remove(registered_.begin(), registered_.end(), this), registered_.end());
}

} // namespace engine
