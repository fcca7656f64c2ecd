/*
 * Keeps textures in a list ordered by use, which owns them, and finds them through a hash index of
 * list positions. A hit moves its entry to the front and stamps it with the current frame; a miss
 * loads, adds at the front and then evicts from the back. List, index and byte count have to
 * change together.
 */
#include "platform/sdl/texture_cache.hpp"

#include "engine/log.hpp"

namespace platform {

std::size_t TextureKeyHash::operator()(const TextureKey& k) const noexcept {
    std::size_t h = std::hash<std::string>{}(k.id);
    h ^= std::hash<int>{}(k.width) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::hash<int>{}(k.height) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

CachedTexture* TextureCache::get(const TextureKey& key, const Loader& loader) {
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving it, so the iterators stored in index_ stay
        // valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->lastFrame = frame_;
        ++stats_.hits;
        return it->second->texture.get();
    }
    // Failure is remembered by id, so other sizes are refused too; sizes already cached were
    // served above.
    if (failed_.count(key.id)) return nullptr;
    return load(key, loader);
}

CachedTexture* TextureCache::load(const TextureKey& key, const Loader& loader) {
    std::string error;
    std::unique_ptr<CachedTexture> texture = loader(key, error);
    if (!texture) {
        ++stats_.failures;
        failed_.insert(key.id);
        engine::logError("cannot draw " + key.id + ": " + (error.empty() ? "it could not be loaded" : error));
        return nullptr;
    }
    ++stats_.loads;
    bytes_ += texture->bytes();
    lru_.push_front({key, std::move(texture), frame_});
    index_[key] = lru_.begin();
    evictUnused();
    return lru_.front().texture.get();
}

void TextureCache::evictUnused() {
    while (bytes_ > budget_ && !lru_.empty() && lru_.back().lastFrame != frame_) {
        Entry& victim = lru_.back();
        bytes_ -= victim.texture->bytes();
        // Erased before pop_back, because the key lives in the entry.
        index_.erase(victim.key);
        lru_.pop_back();
        ++stats_.evictions;
    }
}

void TextureCache::clear() {
    index_.clear();
    lru_.clear();
    failed_.clear();
    bytes_ = 0;
}

}  // namespace platform
