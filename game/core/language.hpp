#pragma once
// The game speaks Japanese to a Japanese system and English to every other.
#include <string>

#include "engine/device.hpp"

namespace game {

// "ja", and regional forms such as "ja-JP" or "ja_JP" that some systems report.
inline bool isJapanese(const std::string& language) {
    return language.starts_with("ja") && (language.size() == 2 || language[2] == '-' || language[2] == '_');
}

inline bool systemIsJapanese(const engine::Device& device) { return isJapanese(device.systemLanguage()); }

}  // namespace game
