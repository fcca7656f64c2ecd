// Any text as a harness script: it is parsed without crashing, every message names the file
// and line, and a script taken as good holds only lines of the text, in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    platform::harness::Script script = platform::harness::parseScript(text, "fuzz.maple", errors);
    for (const std::string& e : errors)
        if (!e.starts_with("fuzz.maple:")) std::abort();
    int lastLine = 0;
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        platform::harness::ScriptLine line = script.lines[i];
        if (line.line <= lastLine || static_cast<std::size_t>(line.line) > size + 1) std::abort();
        lastLine = line.line;
    }
    return 0;
}
