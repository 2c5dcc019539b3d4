#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Variant.h"
#include "engine/resources/FieldCodec.h"

#include <span>
#include <string>

namespace engine {

// A listener authored in a content file: a method called by name on an object of the same
// file, on its component of the named type or, without one, on every component that has it.
// A fixed argument, when given, replaces the event's own arguments.
class PersistentCall {
public:
    Ref<GameObject> target;
    std::string component;
    std::string method;
    Variant argument;

    // False (and one warning line) when the target is gone or nothing has the method.
    bool Invoke(std::span<const Variant> eventArgs) const;
};

// {"target": "Canvas/Panel", "component": "TLPageView", "method": "NextPage", "argument": 1}
template <> struct FieldCodec<PersistentCall> {
    static void Read(const nlohmann::json& v, PersistentCall& out, LoadContext& ctx);
};

} // namespace engine
