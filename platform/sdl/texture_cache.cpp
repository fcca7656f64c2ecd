/*
 * Keeps loaded textures within a byte budget by dropping the least recently used first. A list
 * holds the entries, latest use at the front, and a map leads from each key to its list position,
 * so both must change together. A request tries the cache, then the remembered failures, and only
 * then the loader.
 */
#include "platform/sdl/texture_cache.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace platform {

std::size_t TextureKeyHash::operator()(const TextureKey& k) const noexcept {
    std::size_t h = std::hash<std::string>{}(k.id);
    h ^= std::hash<int>{}(k.width) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::hash<int>{}(k.height) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

CachedTexture* TextureCache::get(const TextureKey& key, const Loader& loader) {
    if (CachedTexture* cached = find(key)) return cached;
    // Failures are remembered by id alone, so one failed size stops this method from loading the
    // others.
    if (failed_.count(key.id)) return nullptr;
    return load(key, loader);
}

CachedTexture* TextureCache::find(const TextureKey& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // splice moves the node without invalidating the iterator kept in index_.
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->lastFrame = frame_;
    ++stats_.hits;
    return it->second->texture.get();
}

CachedTexture* TextureCache::load(const TextureKey& key, const Loader& loader) {
    std::string error;
    std::unique_ptr<CachedTexture> texture = loader(key, error);
    if (!texture) {
        fail(key, error);
        return nullptr;
    }
    insert(key, std::move(texture));
    return index_.count(key) ? index_[key]->texture.get() : nullptr;
}

void TextureCache::fail(const TextureKey& key, const std::string& error) {
    ++stats_.failures;
    if (!failed_.insert(key.id).second) return;
    engine::logError("cannot draw " + key.id + ": " + (error.empty() ? "it could not be loaded" : error));
}

void TextureCache::insert(const TextureKey& key, std::unique_ptr<CachedTexture> texture) {
    if (index_.count(key)) return;
    ++stats_.loads;
    bytes_ += texture->bytes();
    peak_ = std::max(peak_, bytes_);
    lru_.push_front({key, std::move(texture), frame_});
    index_[key] = lru_.begin();
    evictUnused();
}

void TextureCache::evictUnused() {
    // Entries used in the current frame stay even over budget: with a budget of 100, two such
    // textures of 60 bytes remain at 120.
    while (bytes_ > budget_ && !lru_.empty() && lru_.back().lastFrame != frame_) {
        Entry& victim = lru_.back();
        bytes_ -= victim.texture->bytes();
        // victim refers into the list node, so its key is used before pop_back destroys it.
        index_.erase(victim.key);
        lru_.pop_back();
        ++stats_.evictions;
    }
}

void TextureCache::clear() {
    // Failed ids are forgotten too, so they can be tried again; peak_ and stats_ carry on.
    index_.clear();
    lru_.clear();
    failed_.clear();
    bytes_ = 0;
}

}  // namespace platform
