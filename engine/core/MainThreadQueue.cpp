/*
 * Collects closures in one mutex-guarded list and runs them on whichever thread calls RunPending,
 * which Install ties to a world's ReadInput phase. The marked thread id lives under the same lock
 * and decides whether Warning logs directly or goes through Post.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct State {
    std::mutex lock;
    std::vector<std::function<void()>> pending;
    std::optional<std::thread::id> mainThread;
};

// Never destroyed: Java threads may still post while the process exits.
State& Shared() {
    static State* const state = new State();
    return *state;
}

} // namespace

void MainThreadQueue::MarkMainThread() {
    std::lock_guard guard(Shared().lock);
    Shared().mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::OnMainThread() {
    std::lock_guard guard(Shared().lock);
    return !Shared().mainThread || *Shared().mainThread == std::this_thread::get_id();
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard guard(Shared().lock);
    Shared().pending.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(Shared().lock);
        // The swap empties the shared list, and the lock is released before any work runs. A
        // closure may therefore call Post or OnMainThread, which would otherwise deadlock on this
        // non-recursive mutex.
        batch.swap(Shared().pending);
    }
    for (auto& work : batch)
        work();
}

void MainThreadQueue::Install(World& world) {
    world.AddPhaseHook(FramePhase::ReadInput, [] { RunPending(); });
}

void MainThreadQueue::Warning(std::string line) {
    if (OnMainThread()) {
        Log::Warning(line);
        return;
    }
    // The closure owns the text because it runs after this call has returned.
    Post([line = std::move(line)] { Log::Warning(line); });
}

} // namespace engine
