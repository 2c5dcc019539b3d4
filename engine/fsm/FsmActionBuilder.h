#pragma once

#include "engine/fsm/FsmActionRegistry.h"
#include "engine/fsm/FsmParamCodec.h"

#include <string>
#include <type_traits>

namespace engine {

// Registers an action type by name with its parameters:
//   FsmActionBuilder<WaitSeconds>("WaitSeconds").Param("time", &WaitSeconds::time)
//       .Param("finishEvent", &WaitSeconds::finishEvent);
// Event parameters must name an event of the owning machine unless the action also has an
// event target that is not the machine itself.
template <class T> class FsmActionBuilder {
    static_assert(std::is_base_of_v<FsmAction, T>);

public:
    explicit FsmActionBuilder(std::string name) {
        FsmActionInfo info;
        info.name = std::move(name);
        info.create = [] { return std::unique_ptr<FsmAction>(std::make_unique<T>()); };
        info_ = &FsmActionRegistry::Instance().Add(std::move(info));
    }

    template <class Owner, class P> FsmActionBuilder& Param(const std::string& name, P Owner::*member) {
        info_->params[name] =
            FsmParamInfo{name, [member](FsmAction& a, const nlohmann::json& v, FsmLoadScope& s) {
                             FsmParamCodec<P>::Read(v, static_cast<T&>(a).*member, s);
                         }};
        if constexpr (std::is_same_v<P, FsmEvent>)
            info_->checks.push_back([member, name](FsmAction& a, FsmLoadScope& s) {
                const FsmEvent& event = static_cast<T&>(a).*member;
                if (event.IsNone() || s.foreignEvents || s.HasEvent(event.Name())) return;
                s.param = name;
                s.Fail("unknown event '" + event.Name() + "'");
            });
        return *this;
    }

    // A parameter the action writes its result to: it must name a variable.
    template <class Owner, class V>
    FsmActionBuilder& Store(const std::string& name, FsmParam<V> Owner::*member) {
        Param(name, member);
        info_->checks.push_back([member, name](FsmAction& a, FsmLoadScope& s) {
            const FsmParam<V>& p = static_cast<T&>(a).*member;
            if (p.IsVariable() || p.IsNone()) return;
            s.param = name;
            s.Fail("must name a variable (\"$name\") to store into");
        });
        return *this;
    }

private:
    FsmActionInfo* info_;
};

} // namespace engine
