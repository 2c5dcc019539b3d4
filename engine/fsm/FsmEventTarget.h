#pragma once

#include "engine/fsm/FsmParam.h"

#include <string>
#include <string_view>

namespace engine {

class FsmAction;

// Who receives an event an action sends: the owning machine, the machines of an object (all
// of them, or the one with a given name), or every live machine.
class FsmEventTarget {
public:
    enum class Kind { Self, Object, Broadcast };

    static FsmEventTarget Self() { return FsmEventTarget(); }
    static FsmEventTarget Broadcast();
    static FsmEventTarget ToObject(Ref<GameObject> object, std::string machineName = {});

    Kind GetKind() const { return kind_; }
    FsmGameObject& Object() { return object_; }
    const std::string& MachineName() const { return machineName_; }
    void SetKind(Kind kind) { kind_ = kind; }
    void SetMachineName(std::string name) { machineName_ = std::move(name); }

    // Returns how many machines received it.
    int Send(const FsmAction& sender, std::string_view event) const;

private:
    Kind kind_ = Kind::Self;
    FsmGameObject object_;
    std::string machineName_;
};

} // namespace engine
