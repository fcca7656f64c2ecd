/*
 * Derives a sound's name from its path, so "sfx/door.wav" gives "door".
 */
#include "engine/assets.hpp"

#include <filesystem>

namespace engine {

std::string AudioClip::name() const { return std::filesystem::path(path).stem().string(); }

}  // namespace engine
