/*
 * Turns script lines into mouse events and checks, a little on each pass of the game's loop.
 * step() keeps its place in the script and two times: one holds back every line, the other only
 * actions. It feeds lines to runLine() until one must wait, acts or fails; an action ends the
 * pass, so the checks after it run on a later one. click() maps a canvas point to the window and
 * queues a press and a release. The first StepFailure is kept as text and ends the play.
 */
#include "platform/sdl/window_driver.hpp"

#include <cmath>

#include "platform/headless/expectations.hpp"
#include "platform/headless/scene_queries.hpp"
#include "platform/headless/tap_targets.hpp"

namespace platform {
namespace {

using harness::Command;

// The two taps of a double tap, as the harness spaces them.
constexpr double kDoubleTapGap = 0.1;

// Only these are held to the player's pace by dueAt_; checks and waits are not.
bool isAction(Command c) { return c == Command::Tap || c == Command::Press || c == Command::DoubleTap; }

bool playable(Command c) {
    switch (c) {
    case Command::Tap:
    case Command::Press:
    case Command::DoubleTap:
    case Command::Wait:
    case Command::ExpectShown:
    case Command::ExpectHidden:
    case Command::ExpectKey:
    case Command::ExpectNoKey:
    case Command::ExpectPosition:
    case Command::ExpectCount:
    case Command::ExpectField:
    case Command::ExpectSounds:
    case Command::ExpectLog:
    case Command::ExpectNoLog:
    case Command::ExpectErrorLog:
    case Command::Dump: return true;
    default: return false;
    }
}

}  // namespace

WindowDriver::WindowDriver(harness::Script script, Uint32 windowId, double pace)
    : script_(std::move(script)), windowId_(windowId), pace_(pace) {}

// Reports the first line that cannot be played. It matters before a run, because runLine() passes
// over a command it has no case for without failing.
std::string WindowDriver::unplayable(const harness::Script& script) {
    for (std::size_t i = 0; i < script.lines.size(); ++i)
        if (harness::ScriptLine line = script.lines[i]; !playable(line.command))
            return harness::location(script, line) + ": " + line.text +
                   ": the window plays taps, presses, waits and what they show; this line needs the harness";
    return {};
}

void WindowDriver::step(engine::Engine& engine, engine::SaveStore& save, const WindowGeometry& geometry, double now) {
    // Kept for finished(), which is given no time of its own and must tell whether a last wait has
    // run out.
    now_ = now;
    // The first tap, too, comes at a player's pace after the window opened.
    if (!started_) {
        started_ = true;
        dueAt_ = now + pace_;
    }
    if (pendingSecondTap_ && now >= dueAt_) {
        // next_ moved past the double tap's line when its first tap went out, so the line is one
        // back.
        harness::ScriptLine line = script_.lines[next_ - 1];
        try {
            // The first tap may have changed what lies there; a finger would find out.
            click(harness::tapPointOn(engine, harness::findObject(engine, line.args[0],
                                                                  harness::Duplicates::PreferOnScreen)),
                  geometry);
        } catch (const harness::StepFailure& f) {
            failure_ = harness::location(script_, line) + ": " + line.text + ": " + f.what() + " at the second tap";
        }
        pendingSecondTap_ = false;
        dueAt_ = now + pace_;
        return;
    }
    while (next_ < script_.lines.size() && !failure_ && !pendingSecondTap_) {
        harness::ScriptLine line = script_.lines[next_];
        // Checks in a row run in the same pass; the first line that is not due yet ends it and is
        // tried again on the next.
        if (now < readyAt_ || (isAction(line.command) && now < dueAt_)) return;
        bool action = false;
        try {
            action = runLine(line, engine, save, geometry, now);
        } catch (const harness::StepFailure& f) {
            // next_ stays on the failed line, and failure_ alone makes finished() true.
            failure_ = harness::location(script_, line) + ": " + line.text + ": " + f.what();
            return;
        }
        ++next_;
        // The lines after an action are checked once its frame has run.
        if (action) return;
    }
}

bool WindowDriver::runLine(const harness::ScriptLine& line, engine::Engine& e, engine::SaveStore& save,
                           const WindowGeometry& geometry, double now) {
    const auto& a = line.args;
    using harness::Duplicates;
    switch (line.command) {
    case Command::Tap:
    case Command::DoubleTap:
        click(harness::tapPointOn(e, harness::findObject(e, a[0], Duplicates::PreferOnScreen)), geometry);
        // Set after the click, so that a StepFailure from the lookup leaves no second tap pending.
        pendingSecondTap_ = line.command == Command::DoubleTap;
        break;
    case Command::Press: click(harness::pressTarget(e, a[0]).object().worldRect().centre, geometry); break;
    case Command::Wait:
        // Counted from the moment the line is reached: a wait of 2 reached at 10.0 holds every
        // later line until 12.0.
        readyAt_ = dueAt_ = now + *harness::parseNumber(a[0]);
        return false;
    case Command::ExpectShown: harness::expectShown(e, a[0], true); return false;
    case Command::ExpectHidden: harness::expectShown(e, a[0], false); return false;
    case Command::ExpectKey: harness::expectKey(save, a[0], true); return false;
    case Command::ExpectNoKey: harness::expectKey(save, a[0], false); return false;
    case Command::ExpectPosition:
        harness::expectPosition(e, a[0], *harness::parseNumber(a[1]), *harness::parseNumber(a[2]));
        return false;
    case Command::ExpectCount: harness::expectCount(e, a[0], int(*harness::parseNumber(a[1]))); return false;
    case Command::ExpectField: harness::expectField(e, a[0], a[1]); return false;
    default: return false;  // what is heard and logged is the headless harness's to check
    }
    lastAction_ = line.text;
    // With a pace of 0.3, a double tap at 5.0 has its second tap due at 5.1; if that goes out on
    // time, step() sets the next action for 5.4.
    dueAt_ = now + (pendingSecondTap_ ? kDoubleTapGap : pace_);
    return true;
}

void WindowDriver::click(engine::Vec2 canvas, const WindowGeometry& g) {
    engine::Vec2 pixel = g.box.toPixels(canvas);
    // Mouse events speak in window points; the renderer's output may be denser.
    float sx = g.box.outputWidth > 0 ? float(g.windowWidth) / float(g.box.outputWidth) : 1.f;
    // An output without a size gives a scale of 1 instead of a division by zero.
    float sy = g.box.outputHeight > 0 ? float(g.windowHeight) / float(g.box.outputHeight) : 1.f;
    SDL_Event ev{};
    ev.button.windowID = windowId_;
    ev.button.which = 0;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.clicks = 1;
    // For a window 540 points wide with an output of 1080 pixels, sx is 0.5 and pixel 301 lands on
    // 150.5, rounded to 151.
    ev.button.x = int(std::lround(pixel.x * sx));
    ev.button.y = int(std::lround(pixel.y * sy));
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        ev.type = type;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // SDL copies the event into its queue, so one ev serves for both the press and the
        // release.
        SDL_PushEvent(&ev);
    }
}

}  // namespace platform
