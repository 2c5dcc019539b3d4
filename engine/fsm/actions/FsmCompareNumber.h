#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

#include <cmath>
#include <type_traits>

namespace engine {

// Compares two numbers and sends `equal`, `less` or `greater` (registered as CompareInt and
// CompareFloat; floats within `tolerance` count as equal).
template <class T> class FsmCompareNumber : public FsmAction {
public:
    FsmParam<T> a;
    FsmParam<T> b;
    FsmFloat tolerance{0.0f};
    FsmEvent equal;
    FsmEvent less;
    FsmEvent greater;
    FsmBool everyFrame{false};

    void OnEnter() override {
        Compare();
        if (!everyFrame.Value()) Finish();
    }
    void OnUpdate() override { Compare(); }

private:
    void Compare() {
        const T x = a.Value();
        const T y = b.Value();
        const bool same =
            std::is_floating_point_v<T> ? std::fabs(static_cast<float>(x - y)) <= tolerance.Value() : x == y;
        const FsmEvent& result = same ? equal : (x < y ? less : greater);
        if (!result.IsNone()) SendEvent(result.Name());
    }
};

} // namespace engine
