#pragma once

#include "engine/fsm/FsmParam.h"

namespace engine {

class FsmAction;

// An object parameter that means the owning machine's object unless another one is given.
class FsmOwnerOrObject {
public:
    bool UsesOwner() const { return useOwner_; }
    void UseOwner() {
        useOwner_ = true;
        object_.SetNone();
    }
    FsmGameObject& Object() {
        useOwner_ = false;
        return object_;
    }
    // The owner, the given object, or null when the given one is gone or unset.
    GameObject* Resolve(const FsmAction& action) const;

private:
    bool useOwner_ = true;
    FsmGameObject object_;
};

} // namespace engine
