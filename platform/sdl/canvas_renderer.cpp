/*
 * Turns the scene and the overlay into a flat list of tinted draw commands, then replays that list
 * on the SDL renderer. The collecting pass walks the trees, leaves out what lies outside the
 * canvas and asks the cache for textures, with loaders that make the missing ones. The submitting
 * pass clears the window, draws the list and keeps it as the last frame, which lets drawIfChanged
 * skip a frame equal to it. Both passes use the canvas area that collect stores first, so collect
 * has to run before submit.
 */
#include "platform/sdl/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>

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

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, std::filesystem::path assetsDir, std::size_t textureBudget)
    : renderer_(renderer), assetsDir_(std::move(assetsDir)), cache_(textureBudget), maxBudget_(textureBudget) {}

void CanvasRenderer::draw(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box) {
    collect(scene, overlay, box);
    submit();
}

// Collecting runs in either case, since the comparison needs the texture pointers it finds; only
// the drawing is saved. An empty frame is drawn regardless, because after invalidate() the last
// frame is empty too and the two would compare equal although the window needs drawing.
bool CanvasRenderer::drawIfChanged(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box) {
    std::uint64_t loadsBefore = cache_.stats().loads;
    collect(scene, overlay, box);
    // A texture made this frame may sit where an evicted one was: its pointer says nothing.
    if (frame_ == lastFrame_ && !frame_.empty() && cache_.stats().loads == loadsBefore) return false;
    submit();
    return true;
}

// Lists the frame's drawing commands, rasterising what is not cached yet.
void CanvasRenderer::collect(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box) {
    box_ = box;
    canvas_ = box.canvasArea();
    // At four bytes a pixel, a 1080 by 1920 canvas asks for 1080 * 1920 * 4 * 12 = 99,532,800
    // bytes, while a 90 by 160 one asks for 691,200 and is raised to the 8 MiB floor. maxBudget_
    // is applied last, so it wins even over the floor.
    std::size_t screen = std::size_t(std::max(0.f, canvas_.w * canvas_.h)) * 4 * kCanvasesKept;
    cache_.setBudget(std::min(maxBudget_, std::max(screen, kMinTextureBudget)));
    cache_.beginFrame();
    frame_.clear();
    for (const engine::Scene* s : {scene, overlay}) {
        if (!s) continue;
        for (const engine::SceneObject* child : s->root().children()) drawTree(*child);
    }
}

void CanvasRenderer::submit() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Nothing spills into the bars, however far an object reaches past the canvas.
    SDL_Rect clip{int(canvas_.x), int(canvas_.y), int(std::lround(canvas_.w)), int(std::lround(canvas_.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawOp& op : frame_) {
        if (!op.texture) {
            SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
            SDL_RenderFillRectF(renderer_, &op.dst);
            continue;
        }
        // The tint stays on the texture, and one cached texture can serve several commands, so
        // each command sets both values again.
        SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
        SDL_SetTextureAlphaMod(op.texture, op.a);
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The swap keeps this frame for the next comparison and leaves the older list's storage for
    // collect to clear and refill.
    lastFrame_.swap(frame_);
}

void CanvasRenderer::drawTree(const engine::SceneObject& object) {
    // Only what is active in the hierarchy draws, so a hidden parent hides its whole subtree.
    if (!object.activeSelf() || object.destroyed()) return;
    PixelRect rect = box_.rectToPixels(object.worldRect());
    for (const auto& c : object.components())
        if (c->enabled()) drawComponent(*c, rect);
    for (const engine::SceneObject* child : object.children()) drawTree(*child);
}

void CanvasRenderer::drawComponent(const engine::Component& c, const PixelRect& rect) {
    // Tested per component and not in drawTree, because a child may reach into the canvas while
    // its parent lies outside it.
    if (!visible(rect)) return;
    if (auto* image = dynamic_cast<const engine::Image*>(&c)) {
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
        frame_.push_back({nullptr, dst, channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
        return;
    }
    SdlTexture* texture = spriteTexture(sprite, rect);
    if (!texture) return;
    frame_.push_back({texture->get(), dst, channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
}

SdlTexture* CanvasRenderer::spriteTexture(const engine::Sprite& sprite, const PixelRect& rect) {
    // Bitmaps keep 0 by 0 in the key, so one entry serves whatever size they are drawn at.
    TextureKey key{sprite.path, 0, 0};
    // Vector art is rasterised at the size it covers on this screen, so it stays sharp at
    // any density; bitmaps have one size.
    if (isVectorSprite(sprite.path)) {
        key.width = std::max(1, int(std::lround(rect.w)));
        key.height = std::max(1, int(std::lround(rect.h)));
    }
    auto* texture = cache_.get(key, [&](const TextureKey& k, std::string& error) -> std::unique_ptr<CachedTexture> {
        return loadSpriteTexture(renderer_, assetsDir_ / k.id, k.width, k.height, error);
    });
    return static_cast<SdlTexture*>(texture);
}

void CanvasRenderer::drawText(const engine::Text& text, const PixelRect& rect) {
    if (text.text.empty() || text.color.a <= 0) return;
    int pixelSize = std::max(1, int(std::lround(text.fontSize * box_.scale)));
    int wrapWidth = std::max(1, int(std::lround(rect.w)));
    SdlTexture* texture = textTexture(text, pixelSize, wrapWidth);
    if (!texture) return;
    const engine::Color& c = text.color;
    float w = float(texture->width()), h = float(texture->height());
    // The texture is drawn at its own size, not stretched to the rectangle: a text 60 high in a
    // rectangle 40 high starts 10 above it and ends 10 below.
    SDL_FRect dst{alignedX(text.align, rect, w), rect.y + (rect.h - h) * 0.5f, w, h};
    frame_.push_back({texture->get(), dst, channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
}

// The key holds what is baked into the pixels, with the wrap width and font size in the two size
// fields: a bold, centred "Door" at 36 pixels wrapped at 200 becomes "text BC Door", 200, 36.
SdlTexture* CanvasRenderer::textTexture(const engine::Text& text, int pixelSize, int wrapWidth) {
    TTF_Font* font = fonts_.font(pixelSize, text.bold);
    if (!font) return nullptr;
    // Rendered white once and tinted at draw time, so colour and fade animations reuse it.
    TextureKey key{std::string("text ") + (text.bold ? "B" : "R") + alignTag(text.align) + " " + text.text, wrapWidth,
                   pixelSize};
    auto* texture = cache_.get(key, [&](const TextureKey&, std::string& error) -> std::unique_ptr<CachedTexture> {
        // The font object is shared by the texts of its weight, so the alignment left by an
        // earlier one has to be replaced before rendering.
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
    return static_cast<SdlTexture*>(texture);
}

}  // namespace platform
