#pragma once

#include "engine/core/Variant.h"
#include "engine/fsm/FsmVariable.h"

#include <memory>

namespace engine {

// A parameter of no fixed type: a literal bool, int, float or string, a variable of any
// type, or none. Used where a value is only passed on (a method's argument).
class FsmAnyValue {
public:
    FsmAnyValue() = default;
    FsmAnyValue(Variant value) : constant_(std::move(value)) {}

    const Variant& Value() const { return variable_ ? variable_->Value() : constant_; }
    bool IsNone() const { return !variable_ && constant_.IsNone(); }

    void SetConstant(Variant value) {
        variable_.reset();
        constant_ = std::move(value);
    }
    void Bind(std::shared_ptr<FsmVariable> variable) { variable_ = std::move(variable); }

private:
    Variant constant_;
    std::shared_ptr<FsmVariable> variable_;
};

} // namespace engine
