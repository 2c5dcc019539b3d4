/*
 * Turns the command line into an Options value in one pass from left to right. The first word
 * becomes the verb, a word starting with "--" takes the word after it as its value, and the rest
 * are collected in order as positional words for the verb to interpret. Small helpers check
 * numbers, screen sizes and channel names. Parsing stops at the first bad word with a message in
 * `error`, and by then the fields of earlier options are already set, so the result is only for
 * use after true.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace app {

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" leaves `ptr` short of `end` and fails, as do empty text and a leading space or '+'. A
// value too large for T fails through `ec`. After a false return `out` may still have been
// written, as with the 12 of "12x".
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "720x1280" gives 720 and 1280, while "720x1280x2" fails because
// "1280x2" is not a number. The width is stored before the height is looked at, so a false return
// can leave it changed.
bool ParseScreen(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

// A channel name as a store's SDK reports it: a short word of letters, digits, '.', '_' and '-'.
bool IsChannelName(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    // The unsigned type matters: isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    for (const unsigned char c : text)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

} // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    if (argc < 2) {
        error = "no verb given";
        return false;
    }
    options.verb = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only a double dash marks an option, so a lone "-" gets through as a positional word,
        // which the save tool reads as standard input.
        if (arg.rfind("--", 0) != 0) {
            options.positional.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            error = "option " + arg + " needs a value";
            return false;
        }
        // The next word is taken whatever it looks like, even one starting with "--". When an
        // option is repeated, the later value replaces the earlier one.
        const std::string value = argv[++i];
        if (arg == "--content") {
            options.content = value;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--lang") {
            options.lang = value;
        } else if (arg == "--input") {
            if (value != "mouse" && value != "touch") {
                error = "--input expects mouse or touch, got '" + value + "'";
                return false;
            }
            options.mouseInput = value == "mouse";
        } else if (arg == "--ads") {
            if (value != "ready" && value != "none" && value != "fail" && value != "debug") {
                error = "--ads expects ready, none, fail or debug, got '" + value + "'";
                return false;
            }
            options.ads = value;
        } else if (arg == "--vsync") {
            if (value != "on" && value != "off") {
                error = "--vsync expects on or off, got '" + value + "'";
                return false;
            }
            options.vsync = value == "on";
        } else if (arg == "--channel") {
            if (!IsChannelName(value)) {
                error =
                    "--channel expects a channel name (letters, digits, '.', '_', '-'), got '" + value + "'";
                return false;
            }
            options.channel = value;
        } else if (arg == "--scene") {
            options.scene = value;
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--script") {
            options.script = value;
        } else if (arg == "--shots") {
            options.shots = value;
        } else if (arg == "--case") {
            options.verifyCase = value;
        } else if (arg == "--key") {
            options.key = value;
        } else if (arg == "--screen") {
            if (!ParseScreen(value, options.screenWidth, options.screenHeight)) {
                error = "--screen expects WIDTHxHEIGHT in pixels, got '" + value + "'";
                return false;
            }
            options.screenGiven = true;
        } else if (arg == "--seed") {
            // Unsigned parsing refuses a minus sign and anything above 4294967295.
            std::uint32_t seed = 0;
            if (!ParseNumber(value, seed)) {
                error = "--seed expects a non-negative integer, got '" + value + "'";
                return false;
            }
            options.seed = seed;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!ParseNumber(value, frames) || frames < 0 || frames > MaxFrames) {
                error = "--frames expects a number of frames of at least 0 and at most " +
                        std::to_string(MaxFrames) + ", got '" + value + "'";
                return false;
            }
            options.frames = frames;
        } else if (arg == "--sessions") {
            if (!ParseNumber(value, options.sessions) || options.sessions < 1 ||
                options.sessions > MaxMonkeySessions) {
                error = "--sessions expects a number of sessions from 1 to " +
                        std::to_string(MaxMonkeySessions) + ", got '" + value + "'";
                return false;
            }
        } else if (arg == "--jobs") {
            // `jobs` is 1 by default, so its value alone can't tell an explicit "--jobs 1" from no
            // option at all; this flag does.
            options.jobsGiven = true;
            if (!ParseNumber(value, options.jobs) || options.jobs < 1 || options.jobs > MaxMonkeyJobs) {
                error = "--jobs expects a number from 1 to " + std::to_string(MaxMonkeyJobs) + ", got '" +
                        value + "'";
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

} // namespace app
