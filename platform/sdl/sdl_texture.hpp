#pragma once
// Textures made from the game's files: SVG sprites rasterised at the size they are drawn,
// PNG sprites at their own size, and surfaces (rendered texts).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/texture_cache.hpp"

namespace platform {

class SdlTexture : public CachedTexture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height, bool opaque = false)
        : texture_(texture), width_(width), height_(height), opaque_(opaque) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* get() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Every pixel is fully opaque: drawn at full alpha it hides what lies below and needs no blending.
    bool opaque() const { return opaque_; }
    std::size_t bytes() const override { return std::size_t(width_) * std::size_t(height_) * 4; }

private:
    SDL_Texture* texture_;
    int width_, height_;
    bool opaque_;
};

// No pixel of the surface lets anything through (a wall, a full-screen panel).
bool surfaceIsOpaque(SDL_Surface* surface);

// Rasterising pays off only for SVG; other formats load at their own size.
bool isVectorSprite(std::string_view path);

// The picture of an SVG at width x height pixels (its aspect kept inside that box), or of a
// PNG as it is; the caller frees it. Touches no renderer, so it may run on any thread.
SDL_Surface* loadSpriteSurface(const std::filesystem::path& file, int width, int height, std::string& error);

// An SVG at width x height pixels (its aspect kept inside that box), or a PNG as it is.
// Null with `error` naming the file when it is missing or broken.
std::unique_ptr<SdlTexture> loadSpriteTexture(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                                              int height, std::string& error);

// Takes ownership of nothing: the surface stays the caller's.
std::unique_ptr<SdlTexture> textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error);

}  // namespace platform
