#pragma once
// References to asset files, by their path below the assets folder ("art/room1.svg").
#include <string>

namespace engine {

struct Sprite {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct AudioClip {
    std::string path;
    bool empty() const { return path.empty(); }
    // The clip's name as the harness and the sound bank speak of it: its file stem.
    std::string name() const;
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
