#include "platform/sdl/frame_log.hpp"

#include <cstdio>
#include <fstream>

#include "engine/log.hpp"

namespace platform {
namespace {

// Depth first through what is on screen only: a few hundred of the house's objects.
const engine::SceneObject* lastView(const engine::SceneObject& parent) {
    const engine::SceneObject* found = nullptr;
    for (const engine::SceneObject* o : parent.children()) {
        if (!o->activeSelf() || o->destroyed()) continue;
        if (o->view) found = o;
        if (const engine::SceneObject* inner = lastView(*o)) found = inner;
    }
    return found;
}

double secondsBetween(FrameLog::Clock::time_point a, FrameLog::Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace

std::string viewOnScreen(const engine::Scene& scene) {
    const engine::SceneObject* view = lastView(scene.root());
    return view ? view->name() : scene.name();
}

void FrameLog::frame(const engine::Scene* scene, bool drew, bool held, Times times, const std::string& lastAction) {
    Clock::time_point now = Clock::now();
    if (!presented_) {
        if (!drew) return;
        presented_ = true;
        first_ = last_ = now;
    }
    frames_.push_back({secondsBetween(first_, now), secondsBetween(last_, now), times, drew, held,
                       scene ? viewOnScreen(*scene) : std::string("-"), lastAction});
    last_ = now;
}

FrameLog::~FrameLog() {
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    double firstPresent = std::chrono::duration<double>(first_.time_since_epoch()).count();
    char line[96];
    std::snprintf(line, sizeof line, "first-present %.6f\n", presented_ ? firstPresent : 0.0);
    out << line;
    for (const Frame& f : frames_) {
        std::snprintf(line, sizeof line, "%.3f %.3f %.3f %.3f %.3f %d %d ", f.sinceFirst * 1000, f.seconds * 1000,
                      f.times.work * 1000, f.times.draw * 1000, f.times.present * 1000, int(f.drew), int(f.held));
        out << line << f.view << " | " << f.action << "\n";
    }
    for (const auto& [name, kib] : memory_) out << "memory " << name << " " << kib << "\n";
    // The kernel's own count, at the close: the peak, and what is resident by kind (the heap
    // and other private memory, files such as the code and the fonts, shared memory).
    std::ifstream status("/proc/self/status");
    for (std::string l; std::getline(status, l);)
        for (const char* key : {"VmHWM:", "RssAnon:", "RssFile:", "RssShmem:"})
            if (l.rfind(key, 0) == 0) out << "memory " << l.substr(0, l.find(':')) << " " << std::stol(l.substr(l.find(':') + 1)) << "\n";
    out.flush();
    if (!out) engine::logError("cannot write the frame log " + file_.string());
}

}  // namespace platform
