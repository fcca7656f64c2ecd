#pragma once
// Sound through SDL_mixer. Every effect clip is decoded once into a chunk and kept; one-shots
// play on any free channel so they overlap (the oldest is cut when all are busy). The music
// is streamed from its (compressed) file as SDL_mixer's music, and loops for as long as the
// engine keeps asking for it: a minute of music decoded whole would take 10 MB.
// Without an audio device the game goes on silent after one warning.
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio.hpp"

namespace platform {

class MixerAudio : public engine::AudioOut {
public:
    static constexpr int kEffectChannels = 32;
    // Sounds are mixed at the rate and in the channels they are made in (tools/make_sounds.py:
    // 22,050 Hz mono), so that a clip is held at its own size rather than four times over as
    // 44.1 kHz stereo; the system converts the one mixed stream for the device. 512 samples
    // keep the delay from a tap to its sound at 23 ms.
    static constexpr int kMixRate = 22050;
    static constexpr int kMixChannels = 1;
    static constexpr int kMixSamples = 512;

    explicit MixerAudio(std::filesystem::path assetsDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playOneShot(const engine::AudioClip& clip, float volume) override;
    void setMusic(const engine::AudioClip& clip, float volume) override;

    // The app went to the background / came back: everything holds and resumes in place.
    void pauseAll();
    void resumeAll();

    bool isOpen() const { return open_; }
    // How many clips were decoded (each at most once), for tests.
    std::size_t decodedClips() const { return chunks_.size(); }
    // The decoded samples of those clips, in bytes.
    std::size_t decodedBytes() const;

private:
    static constexpr int kEffectsTag = 1;

    struct Stream {
        std::shared_ptr<const std::string> bytes;  // the music streams from them while it plays
        SDL_RWops* file = nullptr;
        Mix_Music* music = nullptr;
    };

    // The clip's chunk, decoded on first use; null (after one error line) when it cannot be.
    Mix_Chunk* chunk(const engine::AudioClip& clip);
    // The clip opened for streaming on first use; null (after one error line) when it cannot be.
    Mix_Music* music(const engine::AudioClip& clip);
    int freeEffectChannel();
    void playSilently(const std::string& why);

    std::filesystem::path assetsDir_;
    bool subsystem_ = false;  // SDL's audio subsystem, counted per user
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: failed, not tried again
    std::map<std::string, Stream> streams_;     // the same for music
    std::string musicPath_;
};

}  // namespace platform
