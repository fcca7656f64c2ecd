#pragma once
// Draws what is on screen: the scene's tree, then the overlay's (full-screen ads), each in
// tree order so that later objects lie on top. Images and sprite renderers draw their sprite
// tinted by their colour; an image without a sprite is a filled rectangle of its colour
// (panels and blockout shapes). Texts draw in the Japanese-capable font, wrapped to their
// object's width and centred vertically in it.
//
// In the window, sprites are prepared off the main thread (TexturePipeline): a frame that
// lacks one asks for it and keeps the last whole picture on screen until it is there, so a
// view never opens with a stall nor shows a blank; meanwhile the pictures of the views the
// controls on screen lead to, and of the zoom panels declared beside the view, are prepared
// ahead, as far as the texture budget leaves room.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/components.hpp"
#include "engine/scene.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_texture.hpp"
#include "platform/sdl/texture_cache.hpp"
#include "platform/sdl/texture_pipeline.hpp"

namespace platform {

class CanvasRenderer {
public:
    // The cache keeps the art of about this many full canvases at the size the canvas is
    // drawn (the view on screen with its pieces and panels, and the views its ways lead to,
    // prepared ahead), within the budget given and never less than kMinTextureBudget: a small
    // window needs far less than a phone's screen. A phone's screen gets about as many within
    // the default budget, so a window of any size keeps the same share of the house.
    static constexpr std::size_t kCanvasesKept = 6;
    static constexpr std::size_t kMinTextureBudget = 4u * 1024u * 1024u;

    // Sprites are made on the spot, as a frame first needs them (a screenshot, which must be
    // whole at its first frame), unless a pipeline prepares them off the main thread (the window).
    CanvasRenderer(SDL_Renderer* renderer, std::filesystem::path assetsDir,
                   std::size_t textureBudget = kDefaultTextureBudget, std::unique_ptr<TexturePipeline> pipeline = nullptr);
    // The pipeline the window's renderer uses: sprites of assetsDir rasterised on its workers.
    static std::unique_ptr<TexturePipeline> spritePipeline(std::filesystem::path assetsDir);
    // Asks the pipeline for the sprites of the frame the scenes would show in that letterbox,
    // before any renderer exists (while the window opens).
    static void askForFrame(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box,
                            TexturePipeline& pipeline);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // One frame's drawing commands; the caller presents. Either scene may be null. Sprites
    // that are being prepared are left out.
    void draw(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box);
    // The same, unless the frame would look exactly like the last one drawn, or lacks a sprite
    // still being prepared (the first picture is shown only whole): then nothing is drawn and
    // false is returned, and what the window shows stays. A still view costs no drawing.
    bool drawIfChanged(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box);
    // The window's contents were lost or resized: the next frame is drawn, or the last whole
    // picture again while the new one is being prepared.
    void invalidate() {
        redraw_ = true;
        stillOps_.clear();
    }
    // The last drawIfChanged() kept the last whole picture because the new one lacks a sprite.
    bool held() const { return held_; }
    // A whole picture has been drawn since the renderer was made.
    bool shownAny() const { return !lastFrame_.empty(); }

    TextureCache& textures() { return cache_; }
    // Null when sprites are made on the spot.
    const TexturePipeline* pipeline() const { return pipeline_.get(); }

private:
    // One drawing command: a filled rectangle (no texture) or a tinted texture.
    struct DrawOp {
        SDL_Texture* texture;
        SDL_FRect dst;
        Uint8 r, g, b, a;
        bool opaque;  // hides what lies below it
        friend bool operator==(const DrawOp& x, const DrawOp& y) {
            return x.texture == y.texture && x.dst.x == y.dst.x && x.dst.y == y.dst.y && x.dst.w == y.dst.w &&
                   x.dst.h == y.dst.h && x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
        }
    };
    void collect(const engine::Scene* scene, const engine::Scene* overlay, const Letterbox& box);
    void submit(const std::vector<DrawOp>& ops);
    void submitOverStill(const std::vector<DrawOp>& ops);
    bool makeStill(const std::vector<DrawOp>& ops, std::size_t layers, int w, int h);
    void drawOps(const std::vector<DrawOp>& ops, std::size_t from, std::size_t to);
    void findCovered(const std::vector<DrawOp>& ops, std::size_t from, std::size_t to);
    void foresee(const engine::Scene* scene);
    void foreseeTree(const engine::SceneObject& object, std::vector<TextureKey>& keys, std::size_t& room) const;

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
    // The frame being collected, and the last whole picture drawn, with the textures each uses.
    std::vector<DrawOp> frame_, lastFrame_;
    std::vector<TextureKey> frameKeys_, lastKeys_;
    std::vector<char> covered_;  // per command of the frame submitted: hidden by a later opaque one
    std::size_t frameBytes_ = 0;
    bool missing_ = false;  // the frame lacks a sprite being prepared
    bool held_ = false;
    bool redraw_ = false;
    // What the frame shows that says what comes next: its views, and the handlers of its
    // buttons that lead elsewhere. The foresight is worked out again when they change.
    std::vector<const engine::SceneObject*> views_, lastViews_;
    std::vector<std::string> ways_, lastWays_;
    // The layers below what changes from frame to frame, kept drawn in one texture (the
    // window only; at least this many layers, or it does not pay).
    static constexpr std::size_t kStillLayers = 3;
    SDL_Texture* still_ = nullptr;
    int stillWidth_ = 0, stillHeight_ = 0;
    std::vector<DrawOp> stillOps_;
    std::uint64_t stillEvictions_ = 0;
    std::unique_ptr<TexturePipeline> pipeline_;  // after the cache: goes first
};

}  // namespace platform
