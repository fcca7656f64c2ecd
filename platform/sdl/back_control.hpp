#pragma once
// Esc on a desktop and the back key on Android act as a tap on the control that closes what
// is open over the view or, when nothing is open, the one that steps back out of a close-up.
//
// Controls are recognised by the handlers their buttons call (the persistent click targets
// from the scene data), since every closing and backing-out handler of the game is named
// after what it does:
//   closing:     a handler whose name ends in "close" (Pushitemclose, Pushcabilockclose,
//                Pushhintclose, PushAttentionclose, ...), PushcloseBtn (the settings menu),
//                Pushclosegreen (the green card), Pushhowto (the how-to-play sheet),
//                Pushclosecocktail (the cocktail card, opened as a zoom panel);
//   backing out: a handler whose name starts with "PushBackto" (PushBacktoroom1, ...), or a
//                button drawn as the house's back arrow, whatever it calls.
// Deliberately not: PushbackBtn (the menu's way back to the title leaves the game) and the
// Pushclose... handlers that close furniture as a puzzle move (oven, drawer, chair).
// A full-screen ad is not a control: the ad network backs out of it itself, before this is asked.
#include <optional>
#include <string_view>

#include "engine/components.hpp"
#include "engine/engine.hpp"

namespace platform {

enum class BackRank { None, Back, Close };

// What a click handler of that name does for the back key.
BackRank backRankOfHandler(std::string_view handler);
// The best rank among a button's handlers.
BackRank backRankOf(const engine::Button& button);

struct BackControl {
    engine::Button* button = nullptr;
    engine::Vec2 at;  // where to tap it, in canvas units
};

// Among the scene's buttons on screen and interactable that a tap at their centre would
// press (nothing covers them, an ad included), the one of the highest rank; of equals, the
// top-most.
std::optional<BackControl> findBackControl(engine::Engine& engine);

// What the back key does now: tap that control; on the title with nothing to close, offer to
// quit (as the back key leaves an app from its first screen); elsewhere nothing.
struct BackAction {
    std::optional<BackControl> control;
    bool offerQuit = false;
};
BackAction backAction(engine::Engine& engine);

// The question before quitting from the title, in the game's language.
struct QuitQuestion {
    const char* title;
    const char* message;
    const char* quit;
    const char* stay;
};
QuitQuestion quitQuestion(std::string_view language);

}  // namespace platform
