#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/file_system.hpp"
#include "engine/log.hpp"
#include "platform/sdl/alsa_messages.hpp"

namespace platform {
namespace {

// Our sounds and music are a few hundred kilobytes; a larger file is none of them.
constexpr std::size_t kMaxSoundBytes = 64 << 20;

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64. The clamp matters at the low end: Mix_Volume
// takes -1 as a query and would leave the channel's old level in place.
int mixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// A clip converted to the mixer's format keeps the converter's working buffer, which is
// several times the converted samples when the rate changes; only the samples are kept.
void fitToSamples(Mix_Chunk* c) {
    if (!c->allocated || c->alen == 0) return;
    if (void* tight = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(tight);
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
    routeAlsaMessagesToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        playSilently(std::string("SDL's audio cannot start: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, kMixChannels, kMixSamples) != 0) {
        std::string why = std::string("the audio device cannot be opened: ") + Mix_GetError();
        // SDL's audio keeps a thread that looks for new devices every few seconds, and on a
        // machine without any each look makes ALSA complain again: with nothing to play on,
        // it is stopped.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        playSilently(why);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kEffectChannels);
    Mix_GroupChannels(0, kEffectChannels - 1, kEffectsTag);
    if (std::string alsa = takeAlsaMessages(); !alsa.empty()) engine::logInfo(alsa);
}

// No sound device is no fault of the game: one warning, and every clip after it plays nothing.
void MixerAudio::playSilently(const std::string& why) {
    std::string line = "no sound: " + why + "; the game plays silently";
    if (std::string alsa = takeAlsaMessages(); !alsa.empty()) line += " (" + alsa + ")";
    engine::logWarning(line);
}

MixerAudio::~MixerAudio() {
    // Playback stops first, so nothing is still sounding from the chunks and streams freed below.
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, s] : streams_) {
        // The music reads from the file, so it is freed before the file is closed.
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
    // The bytes are read through the game's data files and decoded from memory; the handle is
    // closed here, as SDL_mixer leaks its own on files it cannot decode.
    if (std::optional<std::string> bytes = engine::dataFiles()->readFile(file, kMaxSoundBytes, why)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
        c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (!c) why = file.string() + " is not a readable sound: " + Mix_GetError();
        if (rw) SDL_RWclose(rw);
        if (c) fitToSamples(c);
    } else {
        why = file.string() + " cannot be read: " + why;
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
    // The music streams from its bytes, kept while it may play; its handle is closed here when
    // it cannot be decoded.
    if (std::optional<std::string> bytes = engine::dataFiles()->readFile(file, kMaxSoundBytes, why)) {
        s.bytes = std::make_shared<const std::string>(std::move(*bytes));
        s.file = SDL_RWFromConstMem(s.bytes->data(), int(s.bytes->size()));
        s.music = s.file ? Mix_LoadMUS_RW(s.file, 0) : nullptr;
        if (!s.music) {
            why = file.string() + " is not a readable sound: " + Mix_GetError();
            if (s.file) SDL_RWclose(s.file);
            s.file = nullptr;
            s.bytes.reset();
        }
    } else {
        why = file.string() + " cannot be read: " + why;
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
    // Volume belongs to the channel, not the clip, and would otherwise carry over from the sound
    // played there before.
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
    // Set ahead of the early return below, so asking for the current music at another volume
    // changes its level without restarting it.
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
