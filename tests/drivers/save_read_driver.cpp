// Opens the save store on a folder, as a start of the game does, and reports the most heap
// memory it held at once while reading the save and handing it to its writer, for the
// memory test (tests/engine/save_memory_test.cpp). Every allocation of the process passes
// through the counting operators below.
//
//   maple_save_read_driver DIR     reports "peak <bytes> keys <n>" on descriptor 3
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/save_store.hpp"

namespace {

std::atomic<long long> live{0}, peak{0};

// Each block carries its size in front of it, so that a delete knows what it gives back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void count(long long bytes) {
    long long now = live.fetch_add(bytes) + bytes;
    long long top = peak.load();
    while (now > top && !peak.compare_exchange_weak(top, now)) {
    }
}

void* take(std::size_t n) {
    void* block = std::malloc(n + kHeader);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = n;
    count((long long)n);
    return static_cast<char*>(block) + kHeader;
}

void give(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    count(-(long long)*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

}  // namespace

void* operator new(std::size_t n) { return take(n); }
void* operator new[](std::size_t n) { return take(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return take(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    long long before;
    std::size_t keys = 0;
    long long top;
    {
        engine::SaveStore store(argv[1]);
        before = live.load();
        peak = before;
        store.open();
        store.waitIdle();
        keys = store.keys().size();
        top = peak.load() - before;
    }
    std::string line = "peak " + std::to_string(top) + " keys " + std::to_string(keys) + "\n";
    return ::write(3, line.data(), line.size()) == ssize_t(line.size()) ? 0 : 1;
}
