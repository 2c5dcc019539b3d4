#include "app/MonkeySession.h"

#include <random>

namespace app {

namespace {

// Uniform in [low, high]; the engine's generator is not used, so a session never depends on
// what the game itself draws.
int Between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

class ActionWriter {
public:
    ActionWriter(std::mt19937& random, int width, int height)
        : random_(random), width_(width), height_(height) {}

    // One thing a mashing person does, as script lines.
    std::string Next() {
        const int roll = Between(random_, 1, 100);
        if (roll <= 45) return "tap " + Point() + "\n";
        if (roll <= 60)
            return "drag " + Point() + " " + Point() + " " + Count(1, MonkeySession::MaxDragFrames) + "\n";
        if (roll <= 65)
            return "press " + Point() + "\nframes " + Count(20, 90) + "\nrelease\n"; // a long press
        if (roll <= 75) return "key back\n";
        // Mostly short breaths, sometimes long enough for a transition or a panel to finish.
        const int longest = Between(random_, 1, 4) == 1 ? MonkeySession::MaxPauseFrames : 30;
        return "frames " + Count(1, longest) + "\n";
    }

private:
    std::string Point() { return Count(0, width_ - 1) + " " + Count(0, height_ - 1); }
    std::string Count(int low, int high) { return std::to_string(Between(random_, low, high)); }

    std::mt19937& random_;
    int width_;
    int height_;
};

} // namespace

std::uint32_t MonkeySession::SeedOf(std::uint32_t runSeed, int index) {
    // A 64-bit mix of both, so that neighbouring runs do not share sessions.
    std::uint64_t z = (static_cast<std::uint64_t>(runSeed) << 32 | static_cast<std::uint32_t>(index)) +
                      0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

MonkeySession::MonkeySession(std::uint32_t seed, int screenWidth, int screenHeight) : seed_(seed) {
    std::mt19937 random(seed);
    const int actions = Between(random, 1, MaxActions);
    const int ending = Between(random, 1, 100);
    const int killAt = ending <= 35 ? Between(random, 0, actions) : -1;
    if (ending > 35 && ending <= 50) outsideKillMs_ = Between(random, 0, MaxOutsideKillMs);

    script_ = "# monkey session " + std::to_string(seed) + "\n";
    ActionWriter writer(random, screenWidth, screenHeight);
    for (int i = 0; i < actions; ++i) {
        if (i == killAt) break;
        script_ += writer.Next();
    }
    if (killAt >= 0) {
        script_ += "kill\n";
        killedByScript_ = true;
    }
}

} // namespace app
