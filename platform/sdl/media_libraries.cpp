#include "platform/sdl/media_libraries.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/log.hpp"

namespace platform {

MediaLibraries::MediaLibraries() {
    // SVG needs no init flag; PNG is the only other format the art uses.
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        engine::logError(std::string("PNG sprites may not load: ") + IMG_GetError());
    // TTF_Init counts its callers, so nested users (a screenshot inside a window) are fine.
    ttf_ = TTF_Init() == 0;
    if (!ttf_) engine::logError(std::string("texts are not drawn: SDL_ttf cannot start: ") + TTF_GetError());
}

MediaLibraries::~MediaLibraries() {
    if (ttf_) TTF_Quit();
}

}  // namespace platform
