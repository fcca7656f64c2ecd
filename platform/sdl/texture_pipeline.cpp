#include "platform/sdl/texture_pipeline.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include "platform/sdl/sdl_texture.hpp"

namespace platform {
namespace {

// Rasterising a drawing takes thousands of small blocks (its parsed shapes, the edges of each
// path) that are freed together once its picture is made; the allocator keeps the pages they
// left between the blocks still in use. Once the pictures asked for are all made, those
// pages are handed back, on the worker, so that a walk through the house does not keep the
// most any one drawing ever needed.
void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

TexturePipeline::TexturePipeline(Rasterize rasterize, std::size_t aheadBytes, int workers)
    : rasterize_(std::move(rasterize)), aheadBytes_(aheadBytes) {
    for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
}

TexturePipeline::~TexturePipeline() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (Upload& u : uploads_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

void TexturePipeline::want(const TextureKey& key) {
    urgent_.insert(key);
    if (!asked_.insert(key).second) {
        // Foreseen and not started yet: it moves to the front.
        std::lock_guard lock(mutex_);
        auto it = std::find(foreseen_.begin(), foreseen_.end(), key);
        if (it == foreseen_.end()) return;
        foreseen_.erase(it);
        wanted_.push_back(key);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        wanted_.push_back(key);
    }
    wake_.notify_one();
}

void TexturePipeline::foresee(const std::vector<TextureKey>& keys) {
    std::unordered_set<TextureKey, TextureKeyHash> listed(keys.begin(), keys.end());
    {
        std::lock_guard lock(mutex_);
        std::deque<TextureKey> kept;
        for (TextureKey& k : foreseen_) {
            if (listed.count(k)) {
                kept.push_back(std::move(k));
            } else {
                asked_.erase(k);
                ++stats_.droppedForesights;
            }
        }
        foreseen_.swap(kept);
        for (const TextureKey& k : keys)
            if (asked_.insert(k).second) foreseen_.push_back(k);
    }
    wake_.notify_one();
}

void TexturePipeline::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] {
            return stop_ || (aheadNow_ < aheadBytes_ && (!wanted_.empty() || !foreseen_.empty()));
        });
        if (stop_) return;
        std::deque<TextureKey>& from = wanted_.empty() ? foreseen_ : wanted_;
        Done d;
        d.key = std::move(from.front());
        from.pop_front();
        lock.unlock();
        d.surface.reset(rasterize_(d.key, d.error));
        if (!d.surface && d.error.empty()) d.error = "it could not be loaded";
        if (d.surface) d.opaque = surfaceIsOpaque(d.surface.get());
        lock.lock();
        if (d.surface) aheadNow_ += std::size_t(d.surface->pitch) * std::size_t(d.surface->h);
        done_.push_back(std::move(d));
        if (wanted_.empty() && foreseen_.empty()) {
            lock.unlock();
            returnFreedPages();
            lock.lock();
        }
    }
}

bool TexturePipeline::upload(SDL_Renderer* renderer, TextureCache& cache, std::size_t sliceBytes) {
    {
        std::lock_guard lock(mutex_);
        for (Done& d : done_) uploads_.push_back({std::move(d)});
        done_.clear();
    }
    bool finishedAny = false;
    std::size_t left = std::max<std::size_t>(sliceBytes, 1);
    while (left > 0 && !uploads_.empty()) {
        bool finished = false;
        std::size_t spent = uploadSome(renderer, cache, left, finished);
        finishedAny |= finished;
        left -= std::min(left, spent);
    }
    return finishedAny;
}

std::size_t TexturePipeline::uploadSome(SDL_Renderer* renderer, TextureCache& cache, std::size_t bytes,
                                        bool& finished) {
    // What a frame is waiting for goes first, even past an upload already under way.
    auto it = std::find_if(uploads_.begin(), uploads_.end(), [&](const Upload& u) { return urgent_.count(u.done.key); });
    Upload& u = it != uploads_.end() ? *it : uploads_.front();
    SDL_Surface* s = u.done.surface.get();
    finished = true;
    if (!s) {
        cache.fail(u.done.key, u.done.error);
        ++stats_.failures;
        finish(cache, u, nullptr);
        return 0;
    }
    if (!u.texture) {
        u.texture = SDL_CreateTexture(renderer, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (!u.texture) {
            cache.fail(u.done.key, std::string("cannot make a texture: ") + SDL_GetError());
            ++stats_.failures;
            finish(cache, u, nullptr);
            return 0;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    }
    std::size_t pitch = std::size_t(s->pitch);
    // Counted in size_t: a slice without limit (the first picture) is more rows than an int holds.
    std::size_t fit = std::clamp<std::size_t>(bytes / std::max<std::size_t>(pitch, 1), 1, std::size_t(s->h - u.rows));
    int rows = int(fit);
    SDL_Rect band{0, u.rows, s->w, rows};
    SDL_UpdateTexture(u.texture, &band, static_cast<const Uint8*>(s->pixels) + pitch * std::size_t(u.rows), s->pitch);
    u.rows += rows;
    stats_.uploadedBytes += pitch * std::size_t(rows);
    if (u.rows < s->h) {
        finished = false;
        return pitch * std::size_t(rows);
    }
    auto texture = std::make_unique<SdlTexture>(u.texture, s->w, s->h, u.done.opaque);
    u.texture = nullptr;
    ++stats_.textures;
    finish(cache, u, std::move(texture));
    return pitch * std::size_t(rows);
}

void TexturePipeline::finish(TextureCache& cache, Upload& u, std::unique_ptr<CachedTexture> texture) {
    TextureKey key = u.done.key;
    std::size_t bytes = u.done.surface ? std::size_t(u.done.surface->pitch) * std::size_t(u.done.surface->h) : 0;
    if (texture) cache.insert(key, std::move(texture));
    for (auto it = uploads_.begin(); it != uploads_.end(); ++it)
        if (&*it == &u) {
            uploads_.erase(it);
            break;
        }
    asked_.erase(key);
    urgent_.erase(key);
    {
        std::lock_guard lock(mutex_);
        aheadNow_ -= std::min(aheadNow_, bytes);
    }
    wake_.notify_one();
}

std::size_t TexturePipeline::finishedWaiting() const {
    std::lock_guard lock(mutex_);
    return done_.size();
}

}  // namespace platform
