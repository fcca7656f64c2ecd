#pragma once
// Where sounds go: the SDL front end mixes them, the headless one only records them.
#include "engine/assets.hpp"

namespace engine {

class AudioOut {
public:
    virtual ~AudioOut() = default;
    // One play of a clip, overlapping whatever plays already.
    virtual void playOneShot(const AudioClip& clip, float volume) = 0;
    // The looping music: the given clip, or silence for an empty clip. Called every frame.
    virtual void setMusic(const AudioClip& clip, float volume) = 0;
};

class SilentAudio : public AudioOut {
public:
    void playOneShot(const AudioClip&, float) override {}
    void setMusic(const AudioClip&, float) override {}
};

}  // namespace engine
