#pragma once

namespace engine {

class Collider2D;

// Implemented by components that want to hear when a trigger collider of their object starts
// or stops overlapping another collider (or another object's trigger overlaps one of theirs).
// Called after the frame's physics step, never from inside it.
class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

} // namespace engine
