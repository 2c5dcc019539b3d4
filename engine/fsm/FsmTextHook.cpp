/*
 * Owns the single text hook in a function-local static; Install replaces it, and installing null
 * leaves Current null.
 */
#include "engine/fsm/FsmTextHook.h"

namespace engine {

namespace {
std::unique_ptr<FsmTextHook>& Slot() {
    static std::unique_ptr<FsmTextHook> hook;
    return hook;
}
} // namespace

FsmTextHook* FsmTextHook::Current() {
    return Slot().get();
}
void FsmTextHook::Install(std::unique_ptr<FsmTextHook> hook) {
    Slot() = std::move(hook);
}

} // namespace engine
