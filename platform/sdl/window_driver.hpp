#pragma once
// Plays a harness script in the player's window, as a player would: each tap is a mouse press
// and release pushed into SDL's event queue at the object's place in the window, so that it
// goes through the same input handling, the same loop and the same drawing as a person's
// click. Waits pass in real time. What the script expects to see on screen (objects shown or
// hidden, their places, the keys saved) is checked after the frame that followed the action;
// sounds and log lines are the harness's business and are not checked here.
//
// Used by tools/measure_window.py to measure frames and memory where a player meets them.
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/save_store.hpp"
#include "platform/headless/script.hpp"
#include "platform/sdl/pointer_input.hpp"

namespace platform {

class WindowDriver {
public:
    // Taps follow each other this far apart at least, about a quick player's pace, so that
    // what the game does between a player's taps has the time it would have.
    static constexpr double kDefaultPace = 0.3;

    WindowDriver(harness::Script script, Uint32 windowId, double pace = kDefaultPace);

    // Empty when every line of the script can be played in the window; else why not.
    static std::string unplayable(const harness::Script& script);

    // At the top of each pass of the game's loop, before its events are read: checks what the
    // last action should have shown, and pushes the next action's events when it is due.
    void step(engine::Engine& engine, engine::SaveStore& save, const WindowGeometry& geometry, double now);

    // Every line played (the last wait waited out), or one failed.
    bool finished() const {
        return failure_.has_value() || (next_ >= script_.lines.size() && now_ >= readyAt_ && !pendingSecondTap_);
    }
    const std::optional<std::string>& failure() const { return failure_; }
    // The last action's line ("press Pushtoroom2"), for the frame log.
    const std::string& lastAction() const { return lastAction_; }

private:
    // True when the line was an action (so the lines after it wait for its frame).
    bool runLine(const harness::ScriptLine& line, engine::Engine& engine, engine::SaveStore& save,
                 const WindowGeometry& geometry, double now);
    void click(engine::Vec2 canvas, const WindowGeometry& geometry);

    harness::Script script_;
    Uint32 windowId_;
    double pace_;
    std::size_t next_ = 0;
    double readyAt_ = 0;             // every line waits for this moment (the end of a wait)
    double dueAt_ = 0;               // ... and an action for this one (the player's pace)
    bool pendingSecondTap_ = false;
    bool started_ = false;
    double now_ = 0;  // a double tap's first tap was pushed
    std::string lastAction_;
    std::optional<std::string> failure_;
};

}  // namespace platform
