#include "platform/sdl/sdl_texture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/file_system.hpp"

namespace platform {

// Our pictures are drawings of a few hundred kilobytes at most; a larger file is none of them.
constexpr std::size_t kMaxPictureBytes = 32 << 20;

SDL_Surface* loadSpriteSurface(const std::filesystem::path& file, int width, int height, std::string& error) {
    // The bytes come through the game's data files (on Android, out of the APK).
    std::string why;
    std::optional<std::string> bytes = engine::dataFiles()->readFile(file, kMaxPictureBytes, why);
    if (!bytes) {
        error = file.string() + " cannot be read: " + why;
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (rw && isVectorSprite(file.native())) {
        // Checked first: SDL_image's SVG loader is not careful with files that are no SVG.
        if (!IMG_isSVG(rw)) SDL_SetError("it is not an SVG document");
        else surface = IMG_LoadSizedSVG_RW(rw, width, height);
    } else if (rw) {
        surface = IMG_Load_RW(rw, 0);
    }
    if (rw) SDL_RWclose(rw);
    // An SVG that nanosvg cannot make sense of comes back empty rather than failing.
    if (surface && (surface->w <= 0 || surface->h <= 0)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
        SDL_SetError("the picture is empty");
    }
    if (!surface) error = file.string() + " is not a readable picture: " + IMG_GetError();
    return surface;
}

bool isVectorSprite(std::string_view path) {
    constexpr std::string_view ext = ".svg";
    if (path.size() < ext.size()) return false;
    std::string_view tail = path.substr(path.size() - ext.size());
    // Only the path's letters are lowered, since ext is lower case already: "A.SVG" matches.
    return std::equal(tail.begin(), tail.end(), ext.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool surfaceIsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (!f->Amask) return true;
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

std::unique_ptr<SdlTexture> textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        error = std::string("cannot make a texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(texture, surface->w, surface->h, surfaceIsOpaque(surface));
}

std::unique_ptr<SdlTexture> loadSpriteTexture(SDL_Renderer* renderer, const std::filesystem::path& file, int width,
                                              int height, std::string& error) {
    SDL_Surface* surface = loadSpriteSurface(file, width, height, error);
    if (!surface) return nullptr;
    auto texture = textureFromSurface(renderer, surface, error);
    SDL_FreeSurface(surface);
    if (!texture) error = file.string() + ": " + error;
    return texture;
}

}  // namespace platform
