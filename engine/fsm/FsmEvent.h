#pragma once

#include <string>

namespace engine {

// An event named by an action parameter; empty names none.
class FsmEvent {
public:
    FsmEvent() = default;
    FsmEvent(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsNone() const { return name_.empty(); }

    static constexpr const char* Finished = "FINISHED";

private:
    std::string name_;
};

} // namespace engine
