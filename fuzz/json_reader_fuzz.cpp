// Any text through the JSON reader: it reads or refuses without a crash, a fault has a line
// inside the text, and what it reads writes out as compact JSON that reads back to the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    engine::json::DocumentResult document = engine::json::parseDocument(text);
    if (!document.ok) {
        if (document.error.empty() || document.line < 1 || document.line > lines) std::abort();
        return 0;
    }
    std::string written = engine::json::write(document.document.root());
    engine::json::DocumentResult again = engine::json::parseDocument(written);
    if (!again.ok || engine::json::write(again.document.root()) != written) std::abort();
    return 0;
}
