#pragma once
// Playing an object's clip from its start, and a clip put at its last frame, as if it had played
// to the end: what a start-up does with a clip that the app's end cut short, where the clip's
// end is what the player needs.
#include <string>

#include "engine/components.hpp"
#include "engine/log.hpp"

namespace game {

inline void playClip(engine::SceneObject* animated, const char* clip) { animated->get<engine::Animation>()->play(clip); }

inline void finishClip(engine::SceneObject* animated, const char* clip) {
    const auto& clips = animated->get<engine::Animation>()->clips;
    auto it = clips.find(clip);
    if (it == clips.end()) {
        engine::logError(std::string("the clip '") + clip + "' is missing on '" + animated->name() + "'");
        return;
    }
    engine::Animation::sample(it->second, it->second.length);
}

}  // namespace game
