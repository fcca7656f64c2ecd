#pragma once
// The SDL2 front end players use: window, drawing, sound, touch and device services.
#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "platform/options.hpp"

namespace platform {

// Opens the window and plays until the player closes it; returns the exit status.
int runSdl(const AppOptions& options);

// Draws the engine's current frame (scene, then overlay) at options.width x options.height
// without a display, and writes it as PNG. False with `error` filled if it could not.
bool writeScreenshot(engine::Engine& engine, const AppOptions& options, const std::filesystem::path& file,
                     std::string& error);

}  // namespace platform
