/* Preloaded into each program bench/peers.sh starts: appends to the file named by PEER_PUT_TIMES the
 * wall time (seconds, CLOCK_REALTIME) of every picture Mesa's software GL puts into an X window,
 * one a line, so "start to first frame" is the same moment for every program, whatever it does after.
 * The X types are spelled out so that no X development headers are needed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef int Bool;
typedef unsigned long Drawable;

static void Note(void) {
    const char* path = getenv("PEER_PUT_TIMES");
    if (!path) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    FILE* file = fopen(path, "a");
    if (!file) return;
    fprintf(file, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    fclose(file);
}

int XPutImage(void* display, Drawable d, void* gc, void* image, int srcX, int srcY, int destX, int destY,
              unsigned int width, unsigned int height) {
    static int (*real)(void*, Drawable, void*, void*, int, int, int, int, unsigned int, unsigned int);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "XPutImage");
    const int result = real(display, d, gc, image, srcX, srcY, destX, destY, width, height);
    Note();
    return result;
}

Bool XShmPutImage(void* display, Drawable d, void* gc, void* image, int srcX, int srcY, int destX, int destY,
                  unsigned int width, unsigned int height, Bool sendEvent) {
    static Bool (*real)(void*, Drawable, void*, void*, int, int, int, int, unsigned int, unsigned int, Bool);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "XShmPutImage");
    const Bool result = real(display, d, gc, image, srcX, srcY, destX, destY, width, height, sendEvent);
    Note();
    return result;
}
