/*
 * Plays one game from boot to quit with no window or sound, printing each trace entry as it is
 * emitted. The listeners go on before the host exists and come off after it is destroyed, so lines
 * from construction and shutdown are reported too. Boot, script, extra frames and picture follow
 * in that order, and each step runs only while the exit code is still 0.
 */
#include "app/HeadlessRunner.h"

#include "app/GameHost.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/SoftwareRenderer.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace app {

namespace {

// Warnings and errors also reach a person watching the terminal; the trace has them all.
int AddConsoleSink() {
    return engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info)
            std::cerr << engine::Log::LevelName(level) << ": " << line << '\n';
    });
}

} // namespace

// The drivers are overwritten even if the environment already names some, and must be set before
// SDL starts its video or audio.
void PrepareHeadlessProcess() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Application::SetHeadless(true);
    engine::Audio::UseSilent();
}

int RunHeadless(const Options& options) {
    PrepareHeadlessProcess();

    Script script;
    if (!options.script.empty()) {
        std::string error;
        if (!script.Load(options.script, error)) {
            std::cerr << "error: " << error << '\n';
            return 2;
        }
    }

    // Invalid UTF-8 is replaced rather than thrown on, so one bad string cannot end the run.
    const int printer = engine::Trace::AddListener([](const nlohmann::json& entry) {
        std::cout << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    });
    const int console = AddConsoleSink();
    int exitCode = 0;
    {
        // The inner scope ends the host, which sends the quit notification, before the listeners
        // below are removed.
        GameHost host(options);
        host.UseRenderer(engine::SoftwareRenderer::Create(options.screenWidth, options.screenHeight));
        ScriptRunner runner(host); // listens from the start, so boot lines count as seen
        exitCode = host.BootOrExitCode();
        if (exitCode == 0) {
            std::string failure;
            const CommandOutcome outcome = runner.Run(script, failure);
            if (outcome != CommandOutcome::Done) {
                std::cerr << (outcome == CommandOutcome::Refused ? "error: " : "") << failure << '\n';
                exitCode = outcome == CommandOutcome::Refused ? 2 : 1;
            }
            // Without a script one frame is played, so the first scene gets to run; with a script
            // none is added. An explicit --frames 30 adds 30 in either case.
            const int tail = options.frames.value_or(options.script.empty() ? 1 : 0);
            if (exitCode == 0) runner.RunFrames(tail);
            if (exitCode == 0 && !options.out.empty() && !host.SaveShot(options.out)) exitCode = 1;
        }
    }
    std::cout.flush();
    engine::Log::RemoveSink(console);
    engine::Trace::RemoveListener(printer);
    return exitCode;
}

} // namespace app
