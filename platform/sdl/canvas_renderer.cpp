#include "platform/sdl/canvas_renderer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

// Clamping first keeps an out-of-range colour from wrapping in eight bits: 1.2 gives 255, while
// 0.5 gives 127.5 and rounds to 128.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_FRect toSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

const char* alignTag(engine::TextAlign a) {
    switch (a) {
    case engine::TextAlign::Left: return "L";
    case engine::TextAlign::Right: return "R";
    case engine::TextAlign::Centre: break;
    }
    return "C";
}

int wrappedAlign(engine::TextAlign a) {
    switch (a) {
    case engine::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case engine::TextAlign::Centre: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Where a text block of width w sits inside its object's rectangle.
float alignedX(engine::TextAlign a, const PixelRect& rect, float w) {
    switch (a) {
    case engine::TextAlign::Left: return rect.x;
    case engine::TextAlign::Right: return rect.x + rect.w - w;
    case engine::TextAlign::Centre: break;
    }
    return rect.x + (rect.w - w) * 0.5f;
}

// The view a button's handler leads to, by the house's naming of its ways
// ("Pushtoroom2" to Room2, "PushBacktocabinet" to Roomcabinet): empty for other handlers.
// Only a guess at what to prepare ahead, so a handler named otherwise costs a held frame or
// two when it is tapped, nothing more.
std::string wayTarget(std::string_view handler) {
    for (std::string_view prefix : {"PushBackto", "Pushto"})
        if (handler.starts_with(prefix) && handler.size() > prefix.size()) return std::string(handler.substr(prefix.size()));
    return {};
}

TextureKey spriteKey(const engine::Sprite& sprite, const PixelRect& rect) {
    TextureKey key{sprite.path, 0, 0};
    // Vector art is rasterised at the size it covers on this screen, so it stays sharp at
    // any density; bitmaps have one size.
    if (isVectorSprite(sprite.path)) {
        key.width = std::max(1, int(std::lround(rect.w)));
        key.height = std::max(1, int(std::lround(rect.h)));
    }
    return key;
}

std::string capitalised(std::string name) {
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, std::filesystem::path assetsDir, std::size_t textureBudget,
                               std::unique_ptr<TexturePipeline> pipeline)
    : renderer_(renderer), assetsDir_(std::move(assetsDir)), cache_(textureBudget), maxBudget_(textureBudget),
      pipeline_(std::move(pipeline)) {}

CanvasRenderer::~CanvasRenderer() {
    if (still_) SDL_DestroyTexture(still_);
}

std::unique_ptr<TexturePipeline> CanvasRenderer::spritePipeline(std::filesystem::path assetsDir) {
    return std::make_unique<TexturePipeline>([dir = std::move(assetsDir)](const TextureKey& k, std::string& error) {
        return loadSpriteSurface(dir / k.id, k.width, k.height, error);
    });
}

void CanvasRenderer::askForFrame(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box,
                                 TexturePipeline& pipeline) {
    PixelRect canvas = box.canvasArea();
    auto ask = [&](auto& self, const engine::SceneObject& o) -> void {
        if (!o.activeSelf() || o.destroyed()) return;
        PixelRect rect = box.rectToPixels(o.worldRect());
        bool seen = rect.w > 0 && rect.h > 0 && rect.x < canvas.x + canvas.w && rect.x + rect.w > canvas.x &&
                    rect.y < canvas.y + canvas.h && rect.y + rect.h > canvas.y;
        for (const auto& c : o.components()) {
            if (!c->enabled() || !seen) continue;
            if (auto* image = dynamic_cast<const engine::Image*>(c.get()); image && !image->sprite.empty())
                pipeline.want(spriteKey(image->sprite, rect));
            if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c.get()); sprite && !sprite->sprite.empty())
                pipeline.want(spriteKey(sprite->sprite, rect));
        }
        for (const engine::SceneObject* child : o.children()) self(self, *child);
    };
    for (const engine::Scene* s : {scene, overlay})
        if (s)
            for (const engine::SceneObject* child : s->root().children()) ask(ask, *child);
}

void CanvasRenderer::draw(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box) {
    collect(scene, overlay, box);
    submit(frame_);
    lastFrame_.swap(frame_);
    lastKeys_.swap(frameKeys_);
}

bool CanvasRenderer::drawIfChanged(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box) {
    std::uint64_t loadsBefore = cache_.stats().loads;
    // Uploaded before the frame is collected, so that a picture finished now is shown now.
    // Before the first picture nothing on screen can stall, and the window waits for its
    // sprites: all that is made goes up at once rather than a slice a frame.
    if (pipeline_) pipeline_->upload(renderer_, cache_, lastFrame_.empty() ? SIZE_MAX : TexturePipeline::kSliceBytes);
    collect(scene, overlay, box);
    // A texture made this frame may sit where an evicted one was: its pointer says nothing.
    bool madeTextures = cache_.stats().loads != loadsBefore;
    if (pipeline_) foresee(scene);
    held_ = missing_ && !lastFrame_.empty();
    if (held_) {
        if (!redraw_) return false;
        submit(lastFrame_);
        redraw_ = false;
        return true;
    }
    // The first picture is only shown whole.
    if (missing_) return false;
    if (!redraw_ && !madeTextures && !frame_.empty() && frame_ == lastFrame_) return false;
    if (madeTextures) stillOps_.clear();
    submitOverStill(frame_);
    redraw_ = false;
    lastFrame_.swap(frame_);
    lastKeys_.swap(frameKeys_);
    return true;
}

// Lists the frame's drawing commands, making or asking for what is not cached yet.
void CanvasRenderer::collect(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box) {
    box_ = box;
    canvas_ = box.canvasArea();
    std::size_t screen = std::size_t(std::max(0.f, canvas_.w * canvas_.h)) * 4 * kCanvasesKept;
    cache_.setBudget(std::min(maxBudget_, std::max(screen, kMinTextureBudget)));
    cache_.beginFrame();
    // The picture on screen stays whole while the next one is being prepared.
    for (const TextureKey& k : lastKeys_) cache_.touch(k);
    frame_.clear();
    frameKeys_.clear();
    frameBytes_ = 0;
    missing_ = false;
    views_.clear();
    ways_.clear();
    for (const engine::Scene* s : {scene, overlay}) {
        if (!s) continue;
        for (const engine::SceneObject* child : s->root().children()) drawTree(*child);
    }
}

void CanvasRenderer::submit(const std::vector<DrawOp>& ops) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawOps(ops, 0, ops.size());
}

// A frame that differs from the last one only above its first layers (a panel fading in, a
// piece moving over a wall) draws those layers from one texture kept of them: one copy
// instead of blending every layer of the view again, which at a phone's size is what a frame
// costs. The texture is made again when those layers change.
void CanvasRenderer::submitOverStill(const std::vector<DrawOp>& ops) {
    std::size_t shared = 0;
    while (shared < ops.size() && shared < lastFrame_.size() && ops[shared] == lastFrame_[shared]) ++shared;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    bool valid = still_ && stillWidth_ == w && stillHeight_ == h && stillEvictions_ == cache_.stats().evictions &&
                 !stillOps_.empty() && stillOps_.size() <= ops.size() &&
                 std::equal(stillOps_.begin(), stillOps_.end(), ops.begin());
    if (!valid && (shared < kStillLayers || shared == ops.size() || !makeStill(ops, shared, w, h))) {
        stillOps_.clear();
        submit(ops);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, still_, nullptr, nullptr);
    drawOps(ops, stillOps_.size(), ops.size());
}

bool CanvasRenderer::makeStill(const std::vector<DrawOp>& ops, std::size_t layers, int w, int h) {
    if (!still_ || stillWidth_ != w || stillHeight_ != h) {
        if (still_) SDL_DestroyTexture(still_);
        still_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        stillWidth_ = w;
        stillHeight_ = h;
    }
    if (!still_ || SDL_SetRenderTarget(renderer_, still_) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawOps(ops, 0, layers);
    SDL_SetRenderTarget(renderer_, nullptr);
    stillOps_.assign(ops.begin(), ops.begin() + std::ptrdiff_t(layers));
    stillEvictions_ = cache_.stats().evictions;
    return true;
}

void CanvasRenderer::drawOps(const std::vector<DrawOp>& ops, std::size_t from, std::size_t to) {
    // Nothing spills into the bars, however far an object reaches past the canvas.
    SDL_Rect clip{int(canvas_.x), int(canvas_.y), int(std::lround(canvas_.w)), int(std::lround(canvas_.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    findCovered(ops, from, to);
    for (std::size_t i = from; i < to; ++i) {
        const DrawOp& op = ops[i];
        if (covered_[i]) continue;
        // Opaque pictures are copied rather than blended: on a software renderer blending a
        // full-screen layer costs several times a copy.
        SDL_BlendMode mode = op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (!op.texture) {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
            SDL_RenderFillRectF(renderer_, &op.dst);
            continue;
        }
        SDL_SetTextureBlendMode(op.texture, mode);
        SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
        SDL_SetTextureAlphaMod(op.texture, op.a);
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// A command whose part inside the canvas lies wholly under a later opaque one is not seen
// (a view under a full-screen panel, a wall under the next one during a cut).
void CanvasRenderer::findCovered(const std::vector<DrawOp>& ops, std::size_t from, std::size_t to) {
    covered_.assign(ops.size(), 0);
    for (std::size_t j = to; j-- > from;) {
        if (!ops[j].opaque) continue;
        const SDL_FRect& top = ops[j].dst;
        for (std::size_t i = from; i < j; ++i) {
            if (covered_[i]) continue;
            const SDL_FRect& d = ops[i].dst;
            float x0 = std::max(d.x, canvas_.x), y0 = std::max(d.y, canvas_.y);
            float x1 = std::min(d.x + d.w, canvas_.x + canvas_.w), y1 = std::min(d.y + d.h, canvas_.y + canvas_.h);
            if (x0 >= x1 || y0 >= y1 ||
                (x0 >= top.x && y0 >= top.y && x1 <= top.x + top.w && y1 <= top.y + top.h))
                covered_[i] = 1;
        }
    }
}

void CanvasRenderer::drawTree(const engine::SceneObject& object) {
    // Only what is active in the hierarchy draws, so a hidden parent hides its whole subtree.
    if (!object.activeSelf() || object.destroyed()) return;
    if (object.view) views_.push_back(&object);
    PixelRect rect = box_.rectToPixels(object.worldRect());
    for (const auto& c : object.components())
        if (c->enabled()) drawComponent(*c, rect);
    for (const engine::SceneObject* child : object.children()) drawTree(*child);
}

void CanvasRenderer::drawComponent(const engine::Component& c, const PixelRect& rect) {
    if (!visible(rect)) return;
    if (auto* button = dynamic_cast<const engine::Button*>(&c)) {
        for (const engine::HandlerRef& ref : button->onClick.persistent())
            if (!wayTarget(ref.handler).empty()) ways_.push_back(ref.handler);
    } else if (auto* image = dynamic_cast<const engine::Image*>(&c)) {
        drawPicture(image->sprite, image->color, rect, true);
    } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&c)) {
        drawPicture(sprite->sprite, sprite->color, rect, false);
    } else if (auto* text = dynamic_cast<const engine::Text*>(&c)) {
        drawText(*text, rect);
    }
}

bool CanvasRenderer::visible(const PixelRect& r) const {
    return r.w > 0 && r.h > 0 && r.x < canvas_.x + canvas_.w && r.x + r.w > canvas_.x && r.y < canvas_.y + canvas_.h &&
           r.y + r.h > canvas_.y;
}

void CanvasRenderer::drawPicture(const engine::Sprite& sprite, const engine::Color& color, const PixelRect& rect,
                                 bool fillIfEmpty) {
    if (color.a <= 0) return;
    SDL_FRect dst = toSdl(rect);
    if (sprite.empty()) {
        if (!fillIfEmpty) return;
        Uint8 a = channel(color.a);
        frame_.push_back({nullptr, dst, channel(color.r), channel(color.g), channel(color.b), a, a == 255});
        return;
    }
    SdlTexture* texture = spriteTexture(sprite, rect);
    if (!texture) return;
    Uint8 a = channel(color.a);
    frame_.push_back({texture->get(), dst, channel(color.r), channel(color.g), channel(color.b), a,
                      texture->opaque() && a == 255});
}

SdlTexture* CanvasRenderer::spriteTexture(const engine::Sprite& sprite, const PixelRect& rect) {
    TextureKey key = spriteKey(sprite, rect);
    CachedTexture* texture = nullptr;
    if (!pipeline_) {
        texture = cache_.get(key, [&](const TextureKey& k, std::string& error) -> std::unique_ptr<CachedTexture> {
            return loadSpriteTexture(renderer_, assetsDir_ / k.id, k.width, k.height, error);
        });
    } else if (!(texture = cache_.find(key)) && !cache_.failed(key)) {
        pipeline_->want(key);
        missing_ = true;
    }
    if (!texture) return nullptr;
    frameBytes_ += texture->bytes();
    frameKeys_.push_back(std::move(key));
    return static_cast<SdlTexture*>(texture);
}

void CanvasRenderer::foresee(const engine::Scene* scene) {
    if (!scene || (views_ == lastViews_ && ways_ == lastWays_)) return;
    lastViews_ = views_;
    lastWays_ = ways_;
    std::size_t room = cache_.budget() > frameBytes_ ? cache_.budget() - frameBytes_ : 0;
    std::vector<TextureKey> keys;
    // What changes in the views on screen (a door that opens, a drawer's contents) first,
    // then the views their controls lead to, then the panels and close-ups declared with them.
    for (const engine::SceneObject* v : views_) foreseeTree(*v, keys, room);
    for (const std::string& way : ways_) {
        std::string name = wayTarget(way);
        for (const std::string& candidate : {name, capitalised(name), "Room" + name})
            if (const engine::SceneObject* target = scene->find(candidate)) {
                foreseeTree(*target, keys, room);
                break;
            }
    }
    for (const engine::SceneObject* v : views_)
        for (const engine::SceneObject* layer : scene->root().children())
            for (const engine::SceneObject* o : layer->children())
                if (!o->activeSelf() && o->where.file == v->where.file) foreseeTree(*o, keys, room);
    pipeline_->foresee(keys);
}

void CanvasRenderer::foreseeTree(const engine::SceneObject& object, std::vector<TextureKey>& keys,
                                 std::size_t& room) const {
    if (object.destroyed()) return;
    PixelRect rect = box_.rectToPixels(object.worldRect());
    for (const auto& c : object.components()) {
        const engine::Sprite* sprite = nullptr;
        float alpha = 0;
        if (auto* image = dynamic_cast<const engine::Image*>(c.get())) sprite = &image->sprite, alpha = image->color.a;
        if (auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(c.get()))
            sprite = &renderer->sprite, alpha = renderer->color.a;
        if (!sprite || sprite->empty() || alpha <= 0 || !visible(rect)) continue;
        TextureKey key = spriteKey(*sprite, rect);
        std::size_t bytes = std::size_t(key.width) * std::size_t(key.height) * 4;
        if (bytes > room || cache_.contains(key) || cache_.failed(key)) continue;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        room -= bytes;
        keys.push_back(std::move(key));
    }
    for (const engine::SceneObject* child : object.children()) foreseeTree(*child, keys, room);
}

void CanvasRenderer::drawText(const engine::Text& text, const PixelRect& rect) {
    if (text.text.empty() || text.color.a <= 0) return;
    int pixelSize = std::max(1, int(std::lround(text.fontSize * box_.scale)));
    int wrapWidth = std::max(1, int(std::lround(rect.w)));
    SdlTexture* texture = textTexture(text, pixelSize, wrapWidth);
    if (!texture) return;
    const engine::Color& c = text.color;
    float w = float(texture->width()), h = float(texture->height());
    SDL_FRect dst{alignedX(text.align, rect, w), rect.y + (rect.h - h) * 0.5f, w, h};
    frame_.push_back({texture->get(), dst, channel(c.r), channel(c.g), channel(c.b), channel(c.a), false});
}

SdlTexture* CanvasRenderer::textTexture(const engine::Text& text, int pixelSize, int wrapWidth) {
    TTF_Font* font = fonts_.font(pixelSize, text.bold);
    if (!font) return nullptr;
    // Rendered white once and tinted at draw time, so colour and fade animations reuse it.
    TextureKey key{std::string("text ") + (text.bold ? "B" : "R") + alignTag(text.align) + " " + text.text, wrapWidth,
                   pixelSize};
    auto* texture = cache_.get(key, [&](const TextureKey&, std::string& error) -> std::unique_ptr<CachedTexture> {
        TTF_SetFontWrappedAlign(font, wrappedAlign(text.align));
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), {255, 255, 255, 255}, wrapWidth);
        if (!surface) {
            error = std::string("the text cannot be rendered: ") + TTF_GetError();
            return nullptr;
        }
        auto made = textureFromSurface(renderer_, surface, error);
        SDL_FreeSurface(surface);
        return made;
    });
    if (texture) frameKeys_.push_back(std::move(key));
    return static_cast<SdlTexture*>(texture);
}

}  // namespace platform
