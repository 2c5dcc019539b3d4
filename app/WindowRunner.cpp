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
// Frames after which the start-up stops waiting for a scene load to finish (one that never does).
constexpr int kFramesToSettle = 30;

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
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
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

SDL_Window* OpenWindow(int width, int height, Uint32 flags) {
    return SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags | SDL_WINDOW_ALLOW_HIGHDPI);
}

// On a desktop the first picture is drawn in software: loading and starting a graphics driver
// takes longer than everything else before that picture together. The accelerated renderer
// takes over after it (MoveToAcceleratedWindow). A phone's window is the driver's from the start.
std::unique_ptr<engine::WindowRenderer> FirstRenderer(SDL_Window& window, bool vsync) {
#ifndef __ANDROID__
    if (auto software = engine::WindowRenderer::CreateSoftware(window)) return software;
#endif
    return engine::WindowRenderer::Create(window, vsync);
}

// SDL cannot give a window made without a graphics driver's context one later without
// remaking it (a blank moment the player would see), so the accelerated renderer gets a window
// of its own: drawn while hidden, shown over the first one, which then goes. Where no
// accelerated renderer can be made the game stays in the first window, in software.
SDL_Window* MoveToAcceleratedWindow(SDL_Window* first, engine::WindowRenderer& renderer, GameHost& host,
                                    bool vsync) {
    int width = 0, height = 0;
    SDL_GetWindowSize(first, &width, &height);
    SDL_Window* next = OpenWindow(width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!next || !renderer.MoveTo(*next, vsync)) {
        if (next) SDL_DestroyWindow(next);
        return first;
    }
    host.Redraw(); // textures uploaded and the driver's first drawing made before anyone sees it
    SDL_ShowWindow(next);
    host.Redraw();
    SDL_DestroyWindow(first);
    return next;
}

// Events of a window that is gone (the first one, after the move) say nothing about this one:
// its focus lost must not pause the game now showing in the other.
bool FromWindow(const SDL_Event& event, SDL_Window* window) {
    return event.type != SDL_WINDOWEVENT || event.window.windowID == SDL_GetWindowID(window);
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
    SDL_Window* window = OpenWindow(width, height, SDL_WINDOW_SHOWN);
    const bool vsync = options.vsync.value_or(true);
    std::unique_ptr<engine::WindowRenderer> renderer = window ? FirstRenderer(*window, vsync) : nullptr;
    if (!renderer) {
        std::cerr << "escape play: cannot create the window: " << SDL_GetError() << '\n';
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // The game draws at its screen size; the window shows that picture scaled to fit.
    renderer->SetLogicalSize(options.screenWidth, options.screenHeight);
    // The host owns the renderer; the loop keeps a handle to move it to another window.
    engine::WindowRenderer* windowRenderer = renderer.get();
    const int console = engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
        std::cerr << engine::Log::LevelName(level) << ": " << line << '\n';
    });
    int exitCode = 0;
    {
        GameHost host(options);
        host.UseRenderer(std::move(renderer));
        engine::Input::SetTouchSupported(!options.mouseInput);
        engine::SdlInputSource input(!options.mouseInput);
        // With a logical size on the renderer SDL hands the window's mouse and finger events over
        // already in the game's screen pixels, whatever the window's size (a window fitted to a
        // smaller desktop, or resized): scaling them again from the window's size put every tap
        // off target.
        input.SetWindowSize(options.screenWidth, options.screenHeight);
        exitCode = host.BootOrExitCode();
        if (exitCode == 0) {
            bool running = true;
            int framesShown = 0;
            bool soundOpened = false;
            bool moveTried = false;
            Uint64 last = SDL_GetPerformanceCounter();
            while (running && !engine::Application::QuitRequested() &&
                   (!options.frames || framesShown < *options.frames)) {
                SDL_Event event;
                while (SDL_PollEvent(&event))
                    if (FromWindow(event, window)) ForwardEvent(event, host, input, running);
                const Uint64 now = SDL_GetPerformanceCounter();
                // A long stall (a debugger, a dragged window) must not become one giant step.
                const float seconds =
                    std::min(0.1f, static_cast<float>(now - last) / SDL_GetPerformanceFrequency());
                last = now;
                host.Frame(seconds);
                ++framesShown;
                // The graphics driver and the sound device come in once the first scene's picture
                // is up (the boot scene's first frame only asks for it): starting the driver takes
                // a tenth of a second, and so does probing a missing or slow sound card, which the
                // player would otherwise spend looking at an empty window. A run that ends here
                // needs neither.
                const bool lastFrame = options.frames && framesShown >= *options.frames;
                const bool settled = !host.World().HasPendingLoad() || framesShown >= kFramesToSettle;
                if (lastFrame || !settled) continue;
                if (!moveTried) {
                    moveTried = true;
                    if (!windowRenderer->Accelerated()) {
                        window = MoveToAcceleratedWindow(window, *windowRenderer, host, vsync);
                        // A button held in the window that went would never be let go of.
                        input.CancelAll();
                    }
                }
                if (!soundOpened) {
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
