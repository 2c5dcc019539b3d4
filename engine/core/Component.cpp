/*
 * Passes a component's enable changes and routine requests to the current World, which does the
 * actual work; with no World, routine calls do nothing. Apart from that it keeps one list of
 * destruction listeners for all components, which NotifyDestroyed calls in the order they were
 * added.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct ListenerEntry {
    int token;
    Component::DestroyedListener listener;
};
std::vector<ListenerEntry>& DestroyedListeners() {
    // Built on first use, so a listener can be added while other files' statics are still being
    // initialised.
    static std::vector<ListenerEntry> listeners;
    return listeners;
}
int g_nextToken = 0;
} // namespace

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, and kept even when there is no world to tell.
    enabled_ = enabled;
    if (World* world = World::Current()) world->RefreshEnabledState(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine, std::string name) {
    World* world = World::Current();
    if (!world) return 0;
    return world->Routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) {
    if (World* world = World::Current()) world->Routines().Stop(*this, id);
}

void Component::StopRoutine(std::string_view name) {
    if (World* world = World::Current()) world->Routines().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (World* world = World::Current()) world->Routines().StopAll(*this);
}

int Component::AddDestroyedListener(DestroyedListener listener) {
    // Tokens count up from 1 and are not handed out again after a removal.
    DestroyedListeners().push_back({++g_nextToken, std::move(listener)});
    return g_nextToken;
}

void Component::RemoveDestroyedListener(int token) {
    std::erase_if(DestroyedListeners(), [token](const ListenerEntry& e) { return e.token == token; });
}

void Component::NotifyDestroyed(const Component& component) {
    // A listener may add or remove listeners: walk a copy, skipping those removed meanwhile.
    const std::vector<ListenerEntry> listeners = DestroyedListeners();
    // A listener added during this walk is not in the copy, so it is not called for this
    // component.
    for (const ListenerEntry& e : listeners) {
        const auto& current = DestroyedListeners();
        const bool stillThere = std::any_of(current.begin(), current.end(),
                                            [&e](const ListenerEntry& c) { return c.token == e.token; });
        if (stillThere) e.listener(component);
    }
}

} // namespace engine
