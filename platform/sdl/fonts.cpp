#include "platform/sdl/fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/log.hpp"

namespace platform {
namespace {

// Hiragana and a common kanji: a face with both draws Japanese labels.
bool coversJapanese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x6F22) && FcCharSetHasChar(chars, 'A');
}

std::optional<FontFace> faceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFace face;
    face.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    face.bold = weight >= FC_WEIGHT_BOLD;
    return face;
}

std::optional<FontFace> search(bool bold, std::string& error) {
    if (!FcInit()) {
        error = "fontconfig could not be initialised";
        return std::nullopt;
    }
    // Its caches are released at exit, so leak checkers see only our own allocations.
    static const bool releasedAtExit = std::atexit(FcFini) == 0;
    (void)releasedAtExit;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // A plain match may fall back to a Latin-only face; walk the sorted list to the first
    // face that really has the glyphs.
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        if (!coversJapanese(sorted->fonts[i])) continue;
        if (auto face = faceOf(sorted->fonts[i])) return face;
    }
    error = "no installed font has Japanese glyphs (install fonts-noto-cjk or fonts-ipafont)";
    return std::nullopt;
}

}  // namespace

std::optional<FontFace> findJapaneseFont(bool bold, std::string& error) {
    static std::mutex mutex;
    static std::optional<FontFace> found[2];
    static std::string errors[2];
    static bool done[2] = {false, false};
    std::lock_guard lock(mutex);
    int w = bold ? 1 : 0;
    if (!done[w]) {
        found[w] = search(bold, errors[w]);
        done[w] = true;
    }
    error = errors[w];
    return found[w];
}

FontLibrary::~FontLibrary() { closeAll(); }

void FontLibrary::closeAll() {
    for (auto& font : open_)
        if (font) TTF_CloseFont(font);
}

const FontFace* FontLibrary::face(bool bold) {
    int w = bold ? 1 : 0;
    if (!searched_[w]) {
        searched_[w] = true;
        std::string error;
        faces_[w] = findJapaneseFont(bold, error);
        if (!faces_[w]) engine::logError("texts are not drawn: " + error);
    }
    return faces_[w] ? &*faces_[w] : nullptr;
}

// One open face per weight, set to the size asked for: each face of a Japanese font holds
// megabytes of tables, and a face per size would hold them again for every size.
TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    int w = bold ? 1 : 0;
    if (!open_[w]) {
        const FontFace* f = face(bold);
        if (!f || reportedOpenFailure_) return nullptr;
        open_[w] = TTF_OpenFontIndex(f->file.c_str(), pixelSize, f->index);
        if (!open_[w]) {
            engine::logError("cannot open font " + f->file.string() + ": " + TTF_GetError());
            reportedOpenFailure_ = true;
            return nullptr;
        }
        if (bold && !f->bold) TTF_SetFontStyle(open_[w], TTF_STYLE_BOLD);
        size_[w] = pixelSize;
    }
    if (size_[w] != pixelSize) {
        if (TTF_SetFontSize(open_[w], pixelSize) != 0) return nullptr;
        size_[w] = pixelSize;
    }
    return open_[w];
}

}  // namespace platform
