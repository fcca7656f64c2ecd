// Plays one sound through the game's mixer, as a tap does, and reports what SDL and SDL_mixer
// hold for it once it is loaded, for the sound memory test (tests/sdl/sound_memory_test.cpp).
// Every allocation SDL and SDL_mixer make passes through the counting functions below.
//
//   maple_sound_memory_driver ASSETS CLIP   reports "held <bytes> samples <bytes> rate <Hz>
//                                           channels <n>" on descriptor 3
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/mixer_audio.hpp"

namespace {

std::atomic<long long> live{0};

SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;

// Each block carries its size in front of it, so that a free knows what it gives back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* counted(void* block, std::size_t n) {
    if (!block) return nullptr;
    *static_cast<std::size_t*>(block) = n;
    live += (long long)n;
    return static_cast<char*>(block) + kHeader;
}

void* countMalloc(std::size_t n) { return counted(realMalloc(n + kHeader), n); }
void* countCalloc(std::size_t count, std::size_t size) {
    std::size_t n = count * size;
    void* block = realMalloc(n + kHeader);
    if (block) std::memset(static_cast<char*>(block) + kHeader, 0, n);
    return counted(block, n);
}
void countFree(void* p) {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    live -= (long long)*reinterpret_cast<std::size_t*>(block);
    realFree(block);
}
void* countRealloc(void* p, std::size_t n) {
    if (!p) return countMalloc(n);
    char* block = static_cast<char*>(p) - kHeader;
    std::size_t old = *reinterpret_cast<std::size_t*>(block);
    void* moved = realRealloc(block, n + kHeader);
    if (!moved) return nullptr;
    live -= (long long)old;
    return counted(moved, n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // Before SDL allocates anything, so that every block it frees was counted.
    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    SDL_SetMemoryFunctions(countMalloc, countCalloc, countRealloc, countFree);
    std::string line;
    {
        platform::MixerAudio audio(argv[1]);
        if (!audio.isOpen()) return 3;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        long long before = live.load();
        audio.playOneShot({argv[2]}, 1);
        long long held = live.load() - before;
        line = "held " + std::to_string(held) + " samples " + std::to_string(audio.decodedBytes()) + " rate " +
               std::to_string(rate) + " channels " + std::to_string(channels) + "\n";
    }
    return ::write(3, line.data(), line.size()) == ssize_t(line.size()) ? 0 : 1;
}
