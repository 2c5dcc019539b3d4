#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The most frames one run, one `frames` line or one `drag` may ask for: 46 hours at 60 a second.
// Anything larger is a typing slip that would keep a machine busy for days.
constexpr int MaxFrames = 10'000'000;
// The most sessions one `escape monkey` may ask for, and the most it runs side by side.
constexpr int MaxMonkeySessions = 10'000'000;
constexpr int MaxMonkeyJobs = 64;

// The executable's verb and options. Options common to every verb come first.
struct Options {
    std::string verb;
    std::string content;   // --content DIR
    std::string dataDir;   // --data-dir DIR
    std::string lang;      // --lang CODE
    int screenWidth = 720; // --screen WxH
    int screenHeight = 1280;
    bool screenGiven = false;
    std::optional<std::uint32_t> seed; // --seed N
    std::string scene;                 // --scene NAME
    bool mouseInput = false;           // --input mouse|touch: the desktop mouse as the mouse, not finger 0
    std::string ads = "ready";         // --ads ready|none|fail|debug: the ad network stand-in of the run
    std::optional<bool> vsync;         // --vsync on|off (play; on by default): off draws as fast as it can
    std::string channel;               // --channel NAME: the distribution channel the desktop SDK reports
    // run, and play (quit after N frames)
    std::optional<int> frames; // --frames N
    std::string script;        // --script FILE
    std::string out;           // --out PNG (shot)
    // monkey
    int sessions = 100; // --sessions N
    int jobs = 1;       // --jobs N: sessions run side by side, each lane in its own save folder
    // verify (--jobs N: runs at once; the machine's cores unless given)
    bool jobsGiven = false;
    std::string shots;      // --shots DIR: a contact sheet per level
    std::string verifyCase; // --case LEVEL: the one run of a child process that verify started
    // save, sdkcfg
    std::optional<std::string> key; // --key KEY
    // verbs that take further words (save decode FILE, ...)
    std::vector<std::string> positional;
};

// Parses argv; false with `error` set for an unknown option or a bad value.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

} // namespace app
