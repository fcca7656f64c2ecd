#include "platform/sdl/alsa_messages.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/log.hpp"

namespace platform {
namespace {

// The shape of ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void toLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    engine::logInfo(std::string("ALSA: ") + (function ? function : "?") + ": " + text);
}

}  // namespace

void routeAlsaMessagesToLog() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept loaded for the life of the process: SDL opens the same library and the handler
    // must stay where ALSA points.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&toLog);
}

}  // namespace platform
