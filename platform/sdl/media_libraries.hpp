#pragma once
// SDL_image and SDL_ttf for as long as something draws. Both front ends need them: the
// window, and screenshots taken under the headless harness, which never opens SDL itself.
namespace platform {

class MediaLibraries {
public:
    MediaLibraries();
    ~MediaLibraries();
    MediaLibraries(const MediaLibraries&) = delete;
    MediaLibraries& operator=(const MediaLibraries&) = delete;

private:
    bool ttf_ = false;
};

}  // namespace platform
