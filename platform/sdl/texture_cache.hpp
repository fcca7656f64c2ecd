#pragma once
// The textures the renderer has rasterised, keyed by what was drawn and at which pixel size,
// kept within a byte budget by evicting the least recently used ones. The policy is plain
// logic over an abstract texture, so it is tested and measured without a display.
//
// A frame protects what it uses: textures drawn since the last beginFrame() are never
// evicted, even when one frame alone needs more than the budget (the budget is then
// exceeded until those textures fall out of use). Sizes are part of the key, so a change of
// the window's scale rasterises afresh and the old sizes age out.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

// What a phone can spare for the game's textures: about five full-screen views at 1080 x 1920.
inline constexpr std::size_t kDefaultTextureBudget = 48u * 1024u * 1024u;

struct TextureKey {
    std::string id;  // the sprite's path below the assets folder, or a text's description
    int width = 0;   // pixel size asked for (0 x 0: the file's own size)
    int height = 0;
    friend bool operator==(const TextureKey&, const TextureKey&) = default;
};

struct TextureKeyHash {
    std::size_t operator()(const TextureKey& k) const noexcept;
};

class CachedTexture {
public:
    virtual ~CachedTexture() = default;
    virtual std::size_t bytes() const = 0;
};

class TextureCache {
public:
    // Makes the texture for a key, or returns null and says why in `error`.
    using Loader = std::function<std::unique_ptr<CachedTexture>(const TextureKey& key, std::string& error)>;

    struct Stats {
        std::uint64_t hits = 0, loads = 0, failures = 0, evictions = 0;
    };

    explicit TextureCache(std::size_t budgetBytes = kDefaultTextureBudget) : budget_(budgetBytes) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Starts a frame: what the previous frame used may now be evicted.
    void beginFrame() { ++frame_; }
    // The texture for key, loaded on a miss. Null when it cannot be made; the error is logged
    // once per id and the id is not tried again, so a broken file costs one attempt.
    CachedTexture* get(const TextureKey& key, const Loader& load);
    // The texture for key if it is cached (it counts as used this frame), else null.
    CachedTexture* find(const TextureKey& key);
    // Marks a cached texture used this frame, so that it stays (the picture on screen).
    void touch(const TextureKey& key) { find(key); }
    // A texture made elsewhere (prepared off the main thread). One already cached for the key
    // stays and the new one is dropped.
    void insert(const TextureKey& key, std::unique_ptr<CachedTexture> texture);
    // A texture made elsewhere could not be made: logged once, and the id is not tried again.
    void fail(const TextureKey& key, const std::string& error);
    bool failed(const TextureKey& key) const { return failed_.count(key.id) != 0; }

    bool contains(const TextureKey& key) const { return index_.count(key) != 0; }
    std::size_t bytesUsed() const { return bytes_; }
    // The most bytesUsed() has been since the cache was made.
    std::size_t peakBytes() const { return peak_; }
    std::size_t budget() const { return budget_; }
    // Takes effect at the next load, which evicts down to it.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t count() const { return index_.size(); }
    const Stats& stats() const { return stats_; }
    // Drops every texture (the renderer is going away) and forgets failures.
    void clear();

private:
    struct Entry {
        TextureKey key;
        std::unique_ptr<CachedTexture> texture;
        std::uint64_t lastFrame = 0;
    };
    using Lru = std::list<Entry>;  // front: most recently used

    CachedTexture* load(const TextureKey& key, const Loader& loader);
    void evictUnused();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t peak_ = 0;
    std::uint64_t frame_ = 1;
    Lru lru_;
    std::unordered_map<TextureKey, Lru::iterator, TextureKeyHash> index_;
    std::unordered_set<std::string> failed_;
    Stats stats_;
};

}  // namespace platform
