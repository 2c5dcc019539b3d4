/* Preloaded into the game's window run: prints to standard error when each step of its start-up
 * begins and ends, in milliseconds since PEER_START (a wall time in seconds, as bash's
 * $EPOCHREALTIME gives it), for the SDL calls the game makes itself: SDL_Init, SDL_CreateWindow,
 * SDL_CreateRenderer and the first SDL_RenderPresent.
 *   cc -shared -fPIC -O2 -o sdl-call-times.so bench/peers/SdlCallTimes.c -ldl
 *   PEER_START=$EPOCHREALTIME LD_PRELOAD=$PWD/sdl-call-times.so build/app/escape play --frames 1 ... */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void Note(const char* what) {
    const char* start = getenv("PEER_START");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const double ms = ((double)now.tv_sec + now.tv_nsec * 1e-9 - (start ? atof(start) : 0.0)) * 1000.0;
    fprintf(stderr, "sdl-call-times: %8.1f ms %s\n", ms, what);
}

static void* Real(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

typedef int (*InitFn)(unsigned);
typedef void* (*CreateWindowFn)(const char*, int, int, int, int, unsigned);
typedef void* (*CreateRendererFn)(void*, int, unsigned);
typedef void (*PresentFn)(void*);

int SDL_Init(unsigned flags) {
    static InitFn real;
    if (!real) *(void**)&real = Real("SDL_Init");
    Note("SDL_Init begins");
    const int result = real(flags);
    Note("SDL_Init ends");
    return result;
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
    static CreateWindowFn real;
    if (!real) *(void**)&real = Real("SDL_CreateWindow");
    Note("SDL_CreateWindow begins");
    void* window = real(title, x, y, w, h, flags);
    Note("SDL_CreateWindow ends");
    return window;
}

void* SDL_CreateRenderer(void* window, int index, unsigned flags) {
    static CreateRendererFn real;
    if (!real) *(void**)&real = Real("SDL_CreateRenderer");
    Note("SDL_CreateRenderer begins");
    void* renderer = real(window, index, flags);
    Note("SDL_CreateRenderer ends");
    return renderer;
}

void SDL_RenderPresent(void* renderer) {
    static PresentFn real;
    static int presented;
    if (!real) *(void**)&real = Real("SDL_RenderPresent");
    if (!presented) Note("first SDL_RenderPresent begins");
    real(renderer);
    if (!presented++) Note("first SDL_RenderPresent ends");
}
