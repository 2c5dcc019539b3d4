#pragma once

#include <functional>
#include <string>

namespace engine {

class World;

// Work that other threads (callbacks arriving on the Java side's threads) hand to the main
// thread. It runs at the next frame's input step, in the order it was posted.
class MainThreadQueue {
public:
    // The calling thread is the main thread from now on. Until a thread is marked, every
    // thread counts as the main one.
    static void MarkMainThread();
    static bool OnMainThread();

    // Callable from any thread.
    static void Post(std::function<void()> work);
    // Main thread: runs what was posted until now; work posted meanwhile waits for the next run.
    static void RunPending();
    // Runs the queue at every frame's input step of `world`.
    static void Install(World& world);

    // Logs at once on the main thread, else through the queue (the log is not thread-safe).
    static void Warning(std::string line);
};

} // namespace engine
