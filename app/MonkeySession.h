#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// One session of the monkey tester: what a person mashing the screen does between starting the
// game and leaving it (taps, drags, long presses, the back key, pauses), drawn from one seed and
// written as an input script that `escape run --script` plays and replays. A session may end in
// a kill: a `kill` line of its script, or one sent from outside at a drawn moment, which can land
// anywhere, a save included.
class MonkeySession {
public:
    // The pauses and drags stay short, so that a session plays in about a second.
    static constexpr int MaxActions = 30;
    static constexpr int MaxPauseFrames = 240;
    static constexpr int MaxDragFrames = 20;
    static constexpr int MaxOutsideKillMs = 1500;

    MonkeySession(std::uint32_t seed, int screenWidth, int screenHeight);

    // The seed of session `index` of a run seeded with `runSeed`: sessions differ, and each one
    // is drawn again from its own seed alone.
    static std::uint32_t SeedOf(std::uint32_t runSeed, int index);

    std::uint32_t Seed() const { return seed_; }
    const std::string& Script() const { return script_; }
    bool KilledByScript() const { return killedByScript_; }
    // Milliseconds after the start at which the monkey kills the process from outside, if it does.
    std::optional<int> OutsideKillAfterMs() const { return outsideKillMs_; }

private:
    std::uint32_t seed_;
    std::string script_;
    bool killedByScript_ = false;
    std::optional<int> outsideKillMs_;
};

} // namespace app
