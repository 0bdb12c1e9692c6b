// Loaded before the game by bench/game-figures.py, this notes the moment of every picture that the game hands to
// its window, so that its frames can be counted from outside, on any build. The file is named by
// ZEPHON_PRESENT_TIMES; each line is a monotonic time in nanoseconds.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapWindow)(void*);

void SDL_GL_SwapWindow(void* window) {
    static SwapWindow next;
    static int file = -2;
    if (!next)
        next = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    next(window);
    if (file == -2) {
        const char* path = getenv("ZEPHON_PRESENT_TIMES");
        file = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (file < 0)
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(file, line, (size_t)length) < 0)
        file = -1;
}
