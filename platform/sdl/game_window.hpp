#pragma once
// The player's window: resizable, portrait by default, drawn at the display's real pixel
// density and presented in step with its refresh (vsync; paced by the clock where the
// renderer cannot wait for the display).
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/options.hpp"
#include "platform/sdl/pointer_input.hpp"

namespace platform {

// The video driver SDL started shows nothing (its offscreen and dummy drivers, which tests
// use to play the game).
bool drawsNowhere();

class GameWindow {
public:
    // Null, with `error` saying why, when no window or renderer can be made.
    static std::unique_ptr<GameWindow> open(const AppOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Window size and the letterbox over the current output; cheap, asked every frame.
    WindowGeometry geometry() const;
    // Minimised or hidden: nothing to draw, and vsync would not hold the loop back.
    bool hidden() const;
    void present();
    // Keeps an idle or hidden loop from spinning: sleeps out the rest of one refresh period.
    void waitOutFrame();

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    Uint64 periodTicks_;  // one refresh, in performance-counter ticks
    Uint64 lastPresent_ = 0;
};

}  // namespace platform
