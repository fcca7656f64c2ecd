#pragma once
// Sprites prepared off the main thread. A worker rasterises the pictures asked for (those a
// frame on screen is missing first, then those the player may step to next) into surfaces;
// the main thread uploads them into textures a slice of rows at a time, within a byte budget
// per frame, and hands each finished texture to the cache. SDL's renderer is only ever called
// on the main thread; the worker touches files and surfaces only.
//
// The worker runs at most a few pictures ahead of the uploads, so that pictures waiting for
// their upload cannot pile up in memory.
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/sdl/texture_cache.hpp"

namespace platform {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class TexturePipeline {
public:
    // Makes the picture for a key on the worker thread, or null with `error` saying why.
    using Rasterize = std::function<SDL_Surface*(const TextureKey& key, std::string& error)>;

    // One frame's uploads stay within this many bytes: about a sixth of a 1080 x 1920 screen.
    static constexpr std::size_t kSliceBytes = 1536u * 1024u;
    // Pictures rasterised and not yet uploaded stay within this many bytes (each worker's last
    // one may exceed it): uploads take no more than a slice a frame, so running further ahead
    // than the next slice or so would only hold memory.
    static constexpr std::size_t kAheadBytes = 2u * 1024u * 1024u;

    // Two workers: a view's large background and its small pieces are made side by side.
    static constexpr int kWorkers = 2;

    explicit TexturePipeline(Rasterize rasterize, std::size_t aheadBytes = kAheadBytes, int workers = kWorkers);
    // Stops the workers after the pictures they are making; what waits is dropped.
    ~TexturePipeline();
    TexturePipeline(const TexturePipeline&) = delete;
    TexturePipeline& operator=(const TexturePipeline&) = delete;

    // A frame needs this picture now: it goes before every picture merely foreseen.
    void want(const TextureKey& key);
    // The pictures the player may need next, most likely first. Foreseen pictures not started
    // and no longer listed are dropped; those wanted by a frame stay.
    void foresee(const std::vector<TextureKey>& keys);
    // Uploads up to sliceBytes of finished pictures into textures, handing each finished one to
    // the cache (and each that could not be made to its list of failures). Main thread only.
    // True when a texture was finished or a failure recorded.
    bool upload(SDL_Renderer* renderer, TextureCache& cache, std::size_t sliceBytes = kSliceBytes);

    // Asked for and not yet in the cache.
    bool asked(const TextureKey& key) const { return asked_.count(key) != 0; }
    bool idle() const { return asked_.empty(); }
    // Pictures the workers have finished that no frame has taken up yet.
    std::size_t finishedWaiting() const;

    struct Stats {
        std::size_t uploadedBytes = 0, textures = 0, failures = 0, droppedForesights = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    struct Done {
        TextureKey key;
        SurfacePtr surface{nullptr, SDL_FreeSurface};
        bool opaque = false;
        std::string error;
    };
    struct Upload {
        Done done;
        SDL_Texture* texture = nullptr;
        int rows = 0;  // rows uploaded so far
    };

    void work();
    // Continues the oldest upload; the bytes it spent.
    std::size_t uploadSome(SDL_Renderer* renderer, TextureCache& cache, std::size_t bytes, bool& finished);
    void finish(TextureCache& cache, Upload& u, std::unique_ptr<CachedTexture> texture);

    Rasterize rasterize_;
    std::size_t aheadBytes_;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<TextureKey> wanted_, foreseen_;
    std::vector<Done> done_;
    std::size_t aheadNow_ = 0;  // bytes rasterised and not yet uploaded
    bool stop_ = false;

    // Main thread only.
    std::unordered_set<TextureKey, TextureKeyHash> asked_;   // not yet in the cache
    std::unordered_set<TextureKey, TextureKeyHash> urgent_;  // ... of which a frame waits for these
    std::deque<Upload> uploads_;
    Stats stats_;

    std::vector<std::thread> workers_;  // last: they start once everything they use exists
};

}  // namespace platform
