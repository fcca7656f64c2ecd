#pragma once
// Sound in a run without a window: nothing is heard. The engine itself records which
// one-shots started (for "expect sounds"); this only remembers which music would be
// playing, so that a dump can say.
#include <string>

#include "engine/audio.hpp"

namespace platform::harness {

class HeadlessAudio : public engine::AudioOut {
public:
    void playOneShot(const engine::AudioClip&, float) override {}
    void setMusic(const engine::AudioClip& clip, float) override { music_ = clip.name(); }
    // The looping clip's name, or "" for silence.
    const std::string& music() const { return music_; }

private:
    std::string music_;
};

}  // namespace platform::harness
