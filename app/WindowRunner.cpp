#include "app/WindowRunner.h"

#include "app/GameHost.h"

#include "framework/core/TLDirector.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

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

void ForwardEvent(const SDL_Event& event, GameHost& host, bool& running) {
    switch (event.type) {
    case SDL_QUIT: running = false; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            engine::Input::QueueKey(engine::KeyCode::Escape, event.type == SDL_KEYDOWN);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            engine::Application::SetFocused(focused);
            host.World().SendApplicationFocus(focused);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
            host.World().SendApplicationPause(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
        }
        break;
    default: break;
    }
}

void Present(SDL_Renderer* renderer) {
    engine::Color c{0.1f, 0.1f, 0.12f, 1};
    if (TLDirector::SP)
        if (const engine::Camera* camera = TLDirector::SP->MainCamera()) c = camera->backgroundColor;
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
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
    SDL_Window* window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "escape play: cannot create the window: " << SDL_GetError() << '\n';
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    const int console = engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
        std::cerr << engine::Log::LevelName(level) << ": " << line << '\n';
    });
    int exitCode = 0;
    {
        GameHost host(options);
        std::string error;
        bool badFlag = false;
        if (!host.Boot(error, badFlag)) {
            std::cerr << "error: " << error << '\n';
            exitCode = badFlag ? 2 : 1;
        } else {
            bool running = true;
            Uint64 last = SDL_GetPerformanceCounter();
            while (running && !engine::Application::QuitRequested()) {
                SDL_Event event;
                while (SDL_PollEvent(&event)) ForwardEvent(event, host, running);
                const Uint64 now = SDL_GetPerformanceCounter();
                // A long stall (a debugger, a dragged window) must not become one giant step.
                const float seconds = std::min(0.1f, static_cast<float>(now - last) / SDL_GetPerformanceFrequency());
                last = now;
                host.Frame(seconds);
                Present(renderer);
            }
        }
    }
    engine::Log::RemoveSink(console);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return exitCode;
}

} // namespace app
