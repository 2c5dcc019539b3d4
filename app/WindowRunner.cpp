#include "app/WindowRunner.h"

#include "app/GameHost.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace app {

namespace {

constexpr const char* kWindowTitle = "Lockroom";

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
    return (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
           (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY")) || driver;
}

// The window keeps the screen's aspect and shrinks to fit the desktop's usable area.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const float scale = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

void ForwardEvent(const SDL_Event& event, GameHost& host, engine::SdlInputSource& input, bool& running) {
    if (input.Handle(event)) return;
    switch (event.type) {
    case SDL_QUIT:
        running = false;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            input.SetWindowSize(event.window.data1, event.window.data2);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (!focused) input.CancelAll();
            engine::Application::SetFocused(focused);
            host.World().SendApplicationFocus(focused);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED) {
            host.World().SendApplicationPause(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
        }
        break;
    default:
        break;
    }
}

// Without a device the game goes on silent.
void OpenSoundDevice() {
    if (!engine::Audio::UseMixer()) engine::Log::Warning("no sound: the audio device could not be opened");
}

} // namespace

int RunWindow(const Options& options) {
    if (!HasDisplay()) {
        std::cerr << "escape play: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "the game needs a desktop session. Use `escape run` for a headless run.\n";
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "escape play: cannot open the display: " << SDL_GetError() << '\n';
        return 1;
    }
    int width = options.screenWidth, height = options.screenHeight;
    if (!options.screenGiven) FitToDesktop(width, height);
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    std::unique_ptr<engine::WindowRenderer> renderer =
        window ? engine::WindowRenderer::Create(*window, options.vsync.value_or(true)) : nullptr;
    if (!renderer) {
        std::cerr << "escape play: cannot create the window: " << SDL_GetError() << '\n';
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // The game draws at its screen size; the window shows that picture scaled to fit.
    renderer->SetLogicalSize(options.screenWidth, options.screenHeight);
    const int console = engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
        std::cerr << engine::Log::LevelName(level) << ": " << line << '\n';
    });
    int exitCode = 0;
    {
        GameHost host(options);
        host.UseRenderer(std::move(renderer));
        engine::Input::SetTouchSupported(!options.mouseInput);
        engine::SdlInputSource input(!options.mouseInput);
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        input.SetWindowSize(windowWidth, windowHeight);
        exitCode = host.BootOrExitCode();
        if (exitCode == 0) {
            bool running = true;
            int framesShown = 0;
            bool soundOpened = false;
            Uint64 last = SDL_GetPerformanceCounter();
            while (running && !engine::Application::QuitRequested() &&
                   (!options.frames || framesShown < *options.frames)) {
                SDL_Event event;
                while (SDL_PollEvent(&event))
                    ForwardEvent(event, host, input, running);
                const Uint64 now = SDL_GetPerformanceCounter();
                // A long stall (a debugger, a dragged window) must not become one giant step.
                const float seconds =
                    std::min(0.1f, static_cast<float>(now - last) / SDL_GetPerformanceFrequency());
                last = now;
                host.Frame(seconds);
                // The device opens once the first picture is up: probing a missing or slow sound
                // card takes a tenth of a second, which the player would otherwise see as a blank window.
                // A run that ends here never needs it.
                ++framesShown;
                const bool lastFrame = options.frames && framesShown >= *options.frames;
                if (!soundOpened && !lastFrame) {
                    OpenSoundDevice();
                    soundOpened = true;
                }
            }
        }
    }
    engine::Audio::Shutdown();
    engine::Log::RemoveSink(console);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return exitCode;
}

} // namespace app
