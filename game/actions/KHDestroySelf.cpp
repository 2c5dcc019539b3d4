/*
 * Resolves the target on entry, then destroys it at once or leaves that to a routine run by the
 * director.
 */
#include "game/actions/KHDestroySelf.h"

#include "framework/core/TLDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmActionBuilder.h"

namespace {
void DestroyNow(engine::GameObject& target) {
    if (engine::World* world = engine::World::Current()) world->Destroy(target);
}
} // namespace

void KHDestroySelf::OnEnter() {
    // Finishing comes first because the target may be the very object that owns this machine.
    Finish();
    engine::GameObject* target = Resolve(gameObject);
    if (!target) return;
    if (delay.Value() <= 0 || !TLDirector::SP)
        DestroyNow(*target);
    else
        // The director's host lives for the whole run, so the wait outlives this state and object.
        TLDirector::SP->StartRoutine(destroyAfter(engine::Ref<engine::GameObject>(target), delay.Value()));
}

// Static and with its arguments taken by value, so the routine never touches the action, which may
// be gone when the wait ends.
engine::Routine KHDestroySelf::destroyAfter(engine::Ref<engine::GameObject> target, float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (engine::GameObject* object = target.Get()) DestroyNow(*object);
}

void KHDestroySelf::Register() {
    engine::FsmActionBuilder<KHDestroySelf>("KHDestroySelf")
        .Param("gameObject", &KHDestroySelf::gameObject)
        .Param("delay", &KHDestroySelf::delay);
}
