// The texture cache's policy with a fake loader: what is kept, what is evicted under the
// budget, and what happens to a file that cannot be loaded.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/log.hpp"
#include "platform/sdl/texture_cache.hpp"

using platform::CachedTexture;
using platform::TextureCache;
using platform::TextureKey;

namespace {

class FakeTexture : public CachedTexture {
public:
    explicit FakeTexture(std::size_t bytes) : bytes_(bytes) {}
    std::size_t bytes() const override { return bytes_; }

private:
    std::size_t bytes_;
};

// Every texture is 4 bytes a pixel, as the real ones; ids listed in `broken` fail.
class FakeLoader {
public:
    std::unique_ptr<CachedTexture> operator()(const TextureKey& k, std::string& error) {
        ++loads[k.id];
        if (broken.count(k.id)) {
            error = "no such file " + k.id;
            return nullptr;
        }
        return std::make_unique<FakeTexture>(std::size_t(k.width) * k.height * 4);
    }
    std::set<std::string> broken;
    std::map<std::string, int> loads;
};

// 100 x 100 pixels: 40,000 bytes; a budget of three of them.
constexpr int kSide = 100;
constexpr std::size_t kOne = kSide * kSide * 4;

class TextureCacheTest : public ::testing::Test {
protected:
    CachedTexture* use(const std::string& id, int side = kSide) {
        return cache.get({id, side, side}, [this](const TextureKey& k, std::string& e) { return loader(k, e); });
    }
    TextureCache cache{3 * kOne};
    FakeLoader loader;
};

}  // namespace

TEST_F(TextureCacheTest, LoadsEachKeyOnceAndKeepsSizesApart) {
    CachedTexture* a = use("art/room1.svg");
    EXPECT_EQ(use("art/room1.svg"), a);
    // A new window scale asks for a new size: rasterised afresh, next to the old one.
    CachedTexture* bigger = use("art/room1.svg", 2 * kSide);
    EXPECT_NE(bigger, a);
    EXPECT_EQ(loader.loads["art/room1.svg"], 2);
    EXPECT_EQ(cache.stats().hits, 1u);
}

TEST_F(TextureCacheTest, EvictsTheLeastRecentlyUsedOnceOverBudget) {
    use("a");
    use("b");
    use("c");
    cache.beginFrame();
    use("a");  // a is fresh again, so b is now the oldest
    use("d");
    EXPECT_TRUE(cache.contains({"a", kSide, kSide}));
    EXPECT_FALSE(cache.contains({"b", kSide, kSide}));
    EXPECT_TRUE(cache.contains({"c", kSide, kSide}));
    EXPECT_TRUE(cache.contains({"d", kSide, kSide}));
    EXPECT_EQ(cache.bytesUsed(), 3 * kOne);
    EXPECT_EQ(cache.stats().evictions, 1u);
    // An evicted texture is loaded again when it is next drawn.
    use("b");
    EXPECT_EQ(loader.loads["b"], 2);
}

TEST_F(TextureCacheTest, NeverEvictsWhatTheCurrentFrameDraws) {
    for (const char* id : {"a", "b", "c", "d", "e"}) use(id);
    // One frame needed five: all stay until the frame is over.
    EXPECT_EQ(cache.count(), 5u);
    EXPECT_GT(cache.bytesUsed(), cache.budget());
    cache.beginFrame();
    use("e");
    use("f");
    // The next load makes room from what the last frame used and this one has not.
    EXPECT_LE(cache.bytesUsed(), cache.budget());
    EXPECT_TRUE(cache.contains({"e", kSide, kSide}));
    EXPECT_TRUE(cache.contains({"f", kSide, kSide}));
}

TEST_F(TextureCacheTest, ATextureLargerThanTheBudgetIsDrawnThenMakesWay) {
    ASSERT_NE(use("huge", 4 * kSide), nullptr);
    cache.beginFrame();
    use("a");
    EXPECT_FALSE(cache.contains({"huge", 4 * kSide, 4 * kSide}));
    EXPECT_EQ(cache.bytesUsed(), kOne);
}

TEST_F(TextureCacheTest, ABrokenFileIsReportedOnceAndNotRetried) {
    loader.broken = {"art/missing.svg"};
    engine::LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame();
        EXPECT_EQ(use("art/missing.svg"), nullptr);
        EXPECT_EQ(use("art/missing.svg", 2 * kSide), nullptr);  // nor at another size
        EXPECT_NE(use("art/fine.svg"), nullptr);
    }
    EXPECT_EQ(loader.loads["art/missing.svg"], 1);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("art/missing.svg"), std::string::npos);
    EXPECT_EQ(cache.stats().failures, 1u);
}

TEST_F(TextureCacheTest, ClearDropsEverythingAndForgetsFailures) {
    loader.broken = {"x"};
    use("a");
    use("x");
    cache.clear();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.bytesUsed(), 0u);
    loader.broken.clear();
    EXPECT_NE(use("x"), nullptr);
}
