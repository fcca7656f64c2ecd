#pragma once
// Draws what is on screen: the scene's tree, then the overlay's (full-screen ads), each in
// tree order so that later objects lie on top. Images and sprite renderers draw their sprite
// tinted by their colour; an image without a sprite is a filled rectangle of its colour
// (panels and blockout shapes). Texts draw in the Japanese-capable font, wrapped to their
// object's width and centred vertically in it.
#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/assets.hpp"
#include "engine/components.hpp"
#include "engine/scene.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_texture.hpp"
#include "platform/sdl/texture_cache.hpp"

namespace platform {

class CanvasRenderer {
public:
    // The cache keeps the art of about this many full canvases at the size the canvas is
    // drawn (a dozen views and their close-ups), within the budget given and never less than
    // kMinTextureBudget: a small window needs far less than a phone's screen.
    static constexpr std::size_t kCanvasesKept = 12;
    static constexpr std::size_t kMinTextureBudget = 8u * 1024u * 1024u;

    CanvasRenderer(SDL_Renderer* renderer, std::filesystem::path assetsDir,
                   std::size_t textureBudget = kDefaultTextureBudget);
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // One frame's drawing commands; the caller presents. Either scene may be null.
    void draw(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box);
    // The same, unless the frame would look exactly like the last one drawn: then nothing is
    // drawn and false is returned, so that a still view costs no drawing and no present.
    bool drawIfChanged(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box);
    // The window's contents were lost or resized: the next frame is drawn whatever it holds.
    void invalidate() { lastFrame_.clear(); }

    TextureCache& textures() { return cache_; }

private:
    // One drawing command: a filled rectangle (no texture) or a tinted texture.
    struct DrawOp {
        SDL_Texture* texture;
        SDL_FRect dst;
        Uint8 r, g, b, a;
        friend bool operator==(const DrawOp& x, const DrawOp& y) {
            return x.texture == y.texture && x.dst.x == y.dst.x && x.dst.y == y.dst.y && x.dst.w == y.dst.w &&
                   x.dst.h == y.dst.h && x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
        }
    };
    void collect(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box);
    void submit();
    void drawTree(const engine::SceneObject& object);
    void drawComponent(const engine::Component& c, const PixelRect& rect);
    void drawPicture(const engine::Sprite& sprite, const engine::Color& color, const PixelRect& rect, bool fillIfEmpty);
    void drawText(const engine::Text& text, const PixelRect& rect);
    SdlTexture* spriteTexture(const engine::Sprite& sprite, const PixelRect& rect);
    SdlTexture* textTexture(const engine::Text& text, int pixelSize, int wrapWidth);
    bool visible(const PixelRect& rect) const;

    SDL_Renderer* renderer_;
    std::filesystem::path assetsDir_;
    TextureCache cache_;
    std::size_t maxBudget_;
    FontLibrary fonts_;
    Letterbox box_;
    PixelRect canvas_;
    std::vector<DrawOp> frame_, lastFrame_;
};

}  // namespace platform
