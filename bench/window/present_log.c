/* Preloaded into the game under Xvfb: notes, on the main thread, every present ("p"), the end
 * of every pause that paces a frame ("d", SDL_Delay) and of every still frame's wait for input
 * ("w", SDL_WaitEventTimeout), and writes them, one "kind seconds" line each, to $PRESENT_LOG
 * when the process ends. Build:
 *   cc -shared -fPIC -O2 -o present_log.so present_log.c -ldl */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

enum { kMaxStamps = 1 << 20 };
static double stamps[kMaxStamps];
static char kinds[kMaxStamps];
static int count;

static void Stamp(char kind) {
    if (syscall(SYS_gettid) != getpid()) return; /* SDL's own threads pause too */
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    if (count < kMaxStamps) {
        kinds[count] = kind;
        stamps[count++] = (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
    }
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    Stamp('p');
}

int SDL_WaitEventTimeout(void* event, int timeout) {
    static int (*real)(void*, int);
    if (!real) real = (int (*)(void*, int))dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
    int r = real(event, timeout);
    Stamp('w');
    return r;
}

void SDL_Delay(unsigned ms) {
    static void (*real)(unsigned);
    if (!real) real = (void (*)(unsigned))dlsym(RTLD_NEXT, "SDL_Delay");
    real(ms);
    Stamp('d');
}

__attribute__((destructor)) static void WriteLog(void) {
    const char* file = getenv("PRESENT_LOG");
    FILE* f = file && count ? fopen(file, "w") : NULL; /* not the wrapper processes */
    if (!f) return;
    for (int i = 0; i < count; ++i) fprintf(f, "%c %.6f\n", kinds[i], stamps[i]);
    fclose(f);
}
