/*
 * Hands work from any thread to the main thread through one locked list. Queueing needs no Loom
 * object: actions wait in the static list until an object made by Initialize takes them in its
 * Update. The lock is held only while the list is touched, not while actions run.
 */
#include "sdk/ads/Loom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> actions;
};

// Never destroyed: the native side's threads may queue while the process exits.
Queue& Pending() {
    static Queue* const queue = new Queue();
    return *queue;
}

engine::Ref<Loom>& Instance() {
    static engine::Ref<Loom> instance;
    return instance;
}

} // namespace

void Loom::Initialize() {
    if (Instance()) return;
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::GameObject& host = world->CreateGameObject(ObjectName);
    world->DontDestroyOnLoad(host);
    Instance() = engine::Ref<Loom>(host.AddComponent<Loom>());
}

void Loom::QueueOnMainThread(std::function<void()> action) {
    std::lock_guard guard(Pending().lock);
    Pending().actions.push_back(std::move(action));
}

std::size_t Loom::PendingCount() {
    std::lock_guard guard(Pending().lock);
    return Pending().actions.size();
}

// Does not stop a batch that Update has already taken out of the list.
void Loom::Clear() {
    std::lock_guard guard(Pending().lock);
    Pending().actions.clear();
}

void Loom::Update() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard guard(Pending().lock);
        // Takes the whole list in one step and leaves an empty one. An action queued by a running
        // action therefore waits for the next Update, so a chain of them cannot hold up the frame.
        running.swap(Pending().actions);
    }
    // Outside the lock: an action may queue the next one.
    for (auto& action : running)
        action();
}

void Loom::Register() {
    engine::TypeBuilder<Loom>("Loom");
}
