// Screenshots without a display: the same drawing code as the window, into a memory
// surface through SDL's software renderer, saved as PNG or JPEG by the file's extension.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/media_libraries.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace platform {
namespace {

// High enough that thin outlines and small texts stay clean.
constexpr int kJpegQuality = 92;

}  // namespace

bool writeScreenshot(engine::Engine& engine, const AppOptions& options, const std::filesystem::path& file,
                     std::string& error) {
    int width = std::max(1, int(std::lround(options.width * options.pixelScale)));
    int height = std::max(1, int(std::lround(options.height * options.pixelScale)));
    MediaLibraries media;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " picture: " + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer);
    if (!renderer) {
        error = std::string("cannot draw: ") + SDL_GetError();
        return false;
    }
    {
        // Its textures belong to the renderer, so it goes first.
        CanvasRenderer canvas(renderer.get(), options.assetsDir);
        canvas.draw(engine.scene(), &engine.overlay(), Letterbox::fit(width, height));
        SDL_RenderFlush(renderer.get());
    }
    auto format = screenshotFormat(file);
    if (!format) {
        error = "only .png and .jpg (.jpeg) pictures can be written";
        return false;
    }
    int saved = *format == ScreenshotFormat::Jpeg ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                                  : IMG_SavePNG(surface.get(), file.c_str());
    if (saved != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
