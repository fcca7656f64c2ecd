#pragma once
// --frame-log FILE: the time of every frame of the window, as the player sees it (from the end
// of one pass of the loop, after its present or its wait, to the end of the next), with the
// view on screen and whether the frame showed a new picture. Kept in memory while the game
// runs and written when it closes, so that the log costs the frames nothing measurable.
//
// The file starts with the moment of the first present on the system's monotonic clock
// ("first-present SECONDS"), which a tool started the process against; then one line a frame:
// At its end, what the memory held: "memory NAME KIB" lines for the textures' peak, the
// decoded sounds, and the process's peak and resident parts as the kernel counts them.
// Before them, one line a frame:
// "MS_SINCE_FIRST_PRESENT INTERVAL_MS WORK_MS DRAW_MS PRESENT_MS DREW HELD VIEW | LAST_ACTION":
// INTERVAL_MS from the end of the last pass to the end of this one; WORK_MS the pass's own
// time without the wait for the next frame (events, update, drawing and present, a vsync'd
// present's wait for the display included), the frame time proper; DRAW_MS the main thread's
// drawing (collecting, uploads, commands) and PRESENT_MS the present, both within it.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene.hpp"

namespace platform {

class FrameLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLog(std::filesystem::path file) : file_(std::move(file)) {}
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    // Writes the file; a log that cannot be written is said on the terminal.
    ~FrameLog();

    // One pass of the loop ended now. drew: a new picture was presented; held: the frame kept
    // the last picture because the new one's textures were not ready.
    struct Times {
        double work = 0, draw = 0, present = 0;  // seconds
    };
    void frame(const engine::Scene* scene, bool drew, bool held, Times times, const std::string& lastAction);

    // A figure for the file's end (the game's own count of some part of its memory).
    void memory(const std::string& name, std::size_t bytes) { memory_.push_back({name, bytes / 1024}); }

private:
    struct Frame {
        double sinceFirst, seconds;
        Times times;
        bool drew, held;
        std::string view, action;
    };
    std::filesystem::path file_;
    Clock::time_point last_{}, first_{};
    bool presented_ = false;
    std::vector<Frame> frames_;
    std::vector<std::pair<std::string, std::size_t>> memory_;  // KiB
};

// The view a player sees: the last view in draw order that is on screen, else the scene's name.
std::string viewOnScreen(const engine::Scene& scene);

}  // namespace platform
