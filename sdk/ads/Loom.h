#pragma once

#include "engine/core/Component.h"

#include <functional>

// The game's queue onto the main thread, for callbacks of the native SDK that may arrive on its
// own threads: a persistent object "Loom" runs what was queued, every frame, in queue order.
class Loom : public engine::Component {
public:
    static constexpr const char* ObjectName = "Loom";

    // Once per run, while a world runs: makes the persistent object.
    static void Initialize();
    // Callable from any thread.
    static void QueueOnMainThread(std::function<void()> action);
    // Actions queued and not yet run (tests).
    static std::size_t PendingCount();
    // Forgets what is queued (a new run, tests).
    static void Clear();

    void Update() override;

    static void Register();
};
