#include "sdl/audio/alsa_quiet.h"

#include <dlfcn.h>

namespace bus::sdl {

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
    // Loaded by name, as SDL loads it: the game does not link the library. The handle is kept on
    // purpose, so the handler stays installed when SDL opens the same library.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Silent);
}

}  // namespace bus::sdl
