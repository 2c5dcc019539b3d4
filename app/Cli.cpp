/*
 * Turns the command line into one call of a verb's runner and hands that runner's result back as
 * the exit code. The options are parsed once for all verbs, then each branch for run, shot, play
 * and monkey refuses the flags that verb cannot honour before anything starts. Usage mistakes
 * print the reason and the usage text on standard error and return 2.
 */
#include "app/Cli.h"

#include "app/HeadlessRunner.h"
#include "app/MonkeyRunner.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "app/WindowRunner.h"
#include "app/lint/LintProgram.h"
#include "app/verify/VerifyProgram.h"

#include <iostream>

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: escape <verb> [options]\n"
    "  play [--frames N] [--vsync on|off]\n"
    "                            open the game in a window (N frames, then quit; vsync off: no wait\n"
    "                            for the display between frames)\n"
    "  run [--frames N] [--script FILE]\n"
    "                            run headless and print the trace, one JSON object a line\n"
    "  shot --script FILE --out PNG\n"
    "                            play a script headless and write its last frame\n"
    "  bench [benchmark flags]   run the performance scenarios\n"
    "  monkey [--sessions N] [--seed S] [--jobs J] [--out DIR]\n"
    "                            random sessions of taps, drags, back keys and kills, each checked\n"
    "                            (no crash or error, the save decodes, no progress lost, no temporary\n"
    "                            left); a failing one is written to DIR/monkey-failure-SEED to replay\n";
constexpr const char* kOptions =
    "options: --content DIR  --data-dir DIR  --lang CODE  --screen WxH  --seed N  --scene NAME  --key KEY\n"
    "         --input mouse|touch (play: the mouse as the mouse, or as finger 0, the default)\n"
    "         --ads ready|none|fail|debug (the ad network's stand-in; ready, the default, plays every ad\n"
    "         as an overlay; none has nothing loaded; fail fails every show; debug grants at once)\n"
    "         --channel NAME (the distribution channel the desktop reports; desktop by default)\n";

// The order matters: kUsage opens the text and its list of verbs, the other tools' texts continue
// that list, and kOptions closes it.
std::string Usage() {
    return std::string(kUsage) + VerifyUsage + LintUsage + SaveToolUsage + kOptions;
}

} // namespace

int RunCli(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::cerr << "escape: " << error << '\n' << Usage();
        return 2;
    }
    // These two verbs draw without a display to wait for, so the flag is refused rather than
    // ignored. The check comes before both branches because they share it.
    if ((options.verb == "run" || options.verb == "shot") && options.vsync) {
        std::cerr << "escape " << options.verb << ": --vsync is for the window (escape play)\n" << Usage();
        return 2;
    }
    if (options.verb == "run") {
        if (!options.positional.empty()) {
            std::cerr << "escape run: unexpected argument '" << options.positional.front() << "'\n"
                      << Usage();
            return 2;
        }
        return RunHeadless(options);
    }
    // Runs the same code as `run`; the difference is that --out must be given here. The script may
    // be left out: RunHeadless then plays one frame, so there is still a picture to write.
    if (options.verb == "shot") {
        if (options.out.empty() || !options.positional.empty()) {
            std::cerr << "escape shot: expects --out PNG (and usually --script FILE)\n" << Usage();
            return 2;
        }
        return RunHeadless(options);
    }
    if (options.verb == "play") {
        // Scripts drive the headless runner only; a window that silently ignored one would mislead.
        if (!options.script.empty() || !options.out.empty() || !options.positional.empty()) {
            std::cerr << "escape play: takes no --script, --out or arguments (use `escape run`)\n" << Usage();
            return 2;
        }
        return RunWindow(options);
    }
    // Here --out is allowed, since it names the folder for a failing session. The refused flags
    // would clash with the script and length each session makes for itself.
    if (options.verb == "monkey") {
        if (!options.script.empty() || options.frames || !options.positional.empty()) {
            std::cerr
                << "escape monkey: takes no --script, --frames or arguments (it writes its own scripts)\n"
                << Usage();
            return 2;
        }
        return RunMonkey(options);
    }
    // These tools get the options as parsed; no positional argument is checked here on their
    // behalf.
    if (options.verb == "verify") return RunVerify(options);
    if (options.verb == "lint") return RunLint(options);
    if (options.verb == "save") return RunSaveTool(options);
    if (options.verb == "sdkcfg") return RunSdkCfgTool(options);
    // Help that was asked for goes to standard output with code 0, unlike the same text after a
    // mistake.
    if (options.verb == "help" || options.verb == "--help") {
        std::cout << Usage();
        return 0;
    }
    std::cerr << "escape: unknown verb '" << options.verb << "'\n" << Usage();
    return 2;
}

} // namespace app
