/*
 * Holds one process-wide hook; Install destroys the previous one, so a pointer from Current lasts
 * only until then.
 */
#include "engine/fsm/FsmSpriteHook.h"

namespace engine {

namespace {
std::unique_ptr<FsmSpriteHook>& Slot() {
    static std::unique_ptr<FsmSpriteHook> hook;
    return hook;
}
} // namespace

FsmSpriteHook* FsmSpriteHook::Current() {
    return Slot().get();
}
void FsmSpriteHook::Install(std::unique_ptr<FsmSpriteHook> hook) {
    Slot() = std::move(hook);
}

} // namespace engine
