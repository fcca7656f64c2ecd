// Any text as a scene file: the loader reports what is wrong with it (file and line) or
// builds it, and never crashes. The scene is checked against the game's component types
// and the harness's test assets.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene_loader.hpp"

namespace {

namespace fs = std::filesystem;

// A scenes folder of this process's own, holding one scene "Fuzz" of one file.
const fs::path& scenesDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("maple-scene-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d / "Fuzz");
        std::atexit([] { std::error_code ec; fs::remove_all(scenesDir(), ec); });
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = scenesDir() / "Fuzz" / "10_fuzz.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SceneLoader loader(scenesDir(), fs::path(MAPLE_SOURCE_DIR) / "tests" / "data" / "assets");
    engine::SceneCheck check = loader.check("Fuzz");
    for (const engine::SceneProblem& p : check.problems)
        if (p.file.empty() || p.message.empty()) std::abort();
    return 0;
}
