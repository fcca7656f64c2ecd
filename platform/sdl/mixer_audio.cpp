#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "platform/sdl/alsa_messages.hpp"

namespace platform {
namespace {

int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
    routeAlsaMessagesToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logError(std::string("no sound: SDL's audio cannot start: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::logError(std::string("no sound: the audio device cannot be opened: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kEffectChannels);
    Mix_GroupChannels(0, kEffectChannels - 1, kEffectsTag);
}

MixerAudio::~MixerAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, s] : streams_) {
        if (s.music) Mix_FreeMusic(s.music);
        if (s.file) SDL_RWclose(s.file);
    }
    if (open_) Mix_CloseAudio();
    if (subsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::size_t MixerAudio::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, c] : chunks_)
        if (c) bytes += c->alen;
    return bytes;
}

Mix_Chunk* MixerAudio::chunk(const engine::AudioClip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
    std::filesystem::path file = assetsDir_ / clip.path;
    Mix_Chunk* c = nullptr;
    std::string why;
    // The file is opened and closed here: SDL_mixer leaks its own handle on files it cannot decode.
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        c = Mix_LoadWAV_RW(rw, 0);
        if (!c) why = file.string() + " is not a readable sound: " + Mix_GetError();
        SDL_RWclose(rw);
    } else {
        why = "no such file " + file.string();
    }
    if (!c) engine::logError("cannot play " + clip.path + ": " + why);
    chunks_[clip.path] = c;
    return c;
}

Mix_Music* MixerAudio::music(const engine::AudioClip& clip) {
    if (auto it = streams_.find(clip.path); it != streams_.end()) return it->second.music;
    std::filesystem::path file = assetsDir_ / clip.path;
    Stream s;
    std::string why;
    // The file stays open while the music streams from it, and is closed here in every case.
    if ((s.file = SDL_RWFromFile(file.c_str(), "rb"))) {
        s.music = Mix_LoadMUS_RW(s.file, 0);
        if (!s.music) {
            why = file.string() + " is not a readable sound: " + Mix_GetError();
            SDL_RWclose(s.file);
            s.file = nullptr;
        }
    } else {
        why = "no such file " + file.string();
    }
    if (!s.music) engine::logError("cannot play " + clip.path + ": " + why);
    streams_[clip.path] = s;
    return s.music;
}

int MixerAudio::freeEffectChannel() {
    int ch = Mix_GroupAvailable(kEffectsTag);
    if (ch >= 0) return ch;
    // Every channel busy: the sound that started first makes way.
    ch = Mix_GroupOldest(kEffectsTag);
    if (ch >= 0) Mix_HaltChannel(ch);
    return ch;
}

void MixerAudio::playOneShot(const engine::AudioClip& clip, float volume) {
    if (!open_ || clip.empty()) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = freeEffectChannel();
    if (ch < 0) return;
    Mix_Volume(ch, mixVolume(volume));
    Mix_PlayChannel(ch, c, 0);
}

void MixerAudio::setMusic(const engine::AudioClip& clip, float volume) {
    if (!open_) return;
    if (clip.empty()) {
        if (!musicPath_.empty()) Mix_HaltMusic();
        musicPath_.clear();
        return;
    }
    Mix_VolumeMusic(mixVolume(volume));
    if (clip.path == musicPath_ && (Mix_PlayingMusic() || Mix_PausedMusic())) return;
    Mix_Music* m = music(clip);
    musicPath_ = clip.path;
    if (m) Mix_PlayMusic(m, -1);
}

void MixerAudio::pauseAll() {
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace platform
