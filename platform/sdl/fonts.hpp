#pragma once
// The game's typeface: found through fontconfig as one that has Japanese glyphs (Noto Sans
// CJK or the IPA fonts on Debian), since every label exists in Japanese and in English.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform {

struct FontFace {
    std::filesystem::path file;
    int index = 0;      // the face inside a collection (.ttc)
    bool bold = false;  // the face itself is bold; otherwise bold is synthesised
};

// The best installed face with Japanese glyphs, regular or bold. Searched once per weight
// for the process. nullopt, with `error` saying why, if the system has none.
std::optional<FontFace> findJapaneseFont(bool bold, std::string& error);

// The fonts by weight, at the pixel size last asked for. Texts are drawn without fonts (and
// one error line says so) when no usable face exists.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at that pixel size, until the next call; null when none can be opened.
    TTF_Font* font(int pixelSize, bool bold);

private:
    const FontFace* face(bool bold);
    void closeAll();

    TTF_Font* open_[2] = {nullptr, nullptr};
    int size_[2] = {0, 0};
    std::optional<FontFace> faces_[2];
    bool searched_[2] = {false, false};
    bool reportedOpenFailure_ = false;
};

}  // namespace platform
