// Any text as the save file's document: it is read or refused without crashing, and what is
// read survives a rewrite: writing it and reading that back gives the same document, with
// nothing left to drop.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "engine/save_document.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = engine::parseSaveDocument(text);
    const auto* first = std::get_if<engine::ReadSaveDocument>(&read);
    if (!first) return 0;
    std::string written = engine::toJson(first->doc);
    auto again = engine::parseSaveDocument(written);
    const auto* back = std::get_if<engine::ReadSaveDocument>(&again);
    if (!back || !back->dropped.empty() || !(back->doc == first->doc)) std::abort();
    return 0;
}
