#include "platform/sdl/alsa_messages.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {

// The shape of ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// ALSA calls the handler from SDL's device-watching thread as well as from the main one.
struct Held {
    std::mutex mutex;
    std::string first;
    int more = 0;
};

Held& held() {
    static Held h;
    return h;
}

void hold(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Held& h = held();
    std::lock_guard lock(h.mutex);
    if (h.first.empty())
        h.first = std::string("ALSA: ") + (function ? function : "?") + ": " + text;
    else
        ++h.more;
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
    if (set) set(&hold);
}

std::string takeAlsaMessages() {
    Held& h = held();
    std::lock_guard lock(h.mutex);
    std::string out = h.first;
    if (h.more > 0) out += ", and " + std::to_string(h.more) + (h.more == 1 ? " more line" : " more lines");
    h.first.clear();
    h.more = 0;
    return out;
}

}  // namespace platform
