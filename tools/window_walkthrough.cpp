// maple-window-walkthrough: plays a harness script (the walkthrough by default) as the
// headless harness does, and draws every frame into the player's window with the player's
// renderer and texture cache, so that tools/measure_window.py can read the peak memory of a
// whole game played in the window. Prints the peak resident size when the script ends.
//
//     maple-window-walkthrough [--script FILE] [--data DIR] [--size WxH]
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/log.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/options.hpp"
#include "platform/sdl/canvas_renderer.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/media_libraries.hpp"

namespace {

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

int walk(const platform::AppOptions& options, const platform::harness::Script& script) {
    platform::MediaLibraries media;
    std::string error;
    auto window = platform::GameWindow::open(options, error);
    if (!window) {
        std::cerr << "maple-window-walkthrough: " << error << "\n";
        return 1;
    }
    platform::CanvasRenderer canvas(window->renderer(), options.assetsDir);
    std::filesystem::path saveDir = std::filesystem::temp_directory_path() / ("maple-walk-" + std::to_string(::getpid()));
    int status = 0;
    {
        platform::harness::HeadlessSession session(options, saveDir);
        session.afterFrame = [&](engine::Engine& e) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
            }
            canvas.draw(e.scene(), &e.overlay(), window->geometry().box);
            SDL_RenderPresent(window->renderer());
        };
        platform::harness::ScriptRunner runner(session, script, options.startScene, std::cout);
        if (auto failure = runner.run()) {
            std::cerr << *failure << "\n";
            status = 1;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
    std::cout << "peak RSS " << peakResidentKiB() << " KiB, textures " << canvas.textures().bytesUsed() / 1024 << " KiB\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = platform::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "maple-window-walkthrough: " << error << "\n";
        return 2;
    }
    std::filesystem::path file = options->script.value_or(options->dataDir / "tests/scripts/walkthrough.maple");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << "maple-window-walkthrough: cannot read " << file.string() << "\n";
        return 1;
    }
    std::vector<std::string> errors;
    platform::harness::Script script = platform::harness::parseScript(text.str(), file.string(), errors);
    for (auto& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) return 1;
    engine::TerminalScope terminal(engine::TerminalLines::ErrorsOnly);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "maple-window-walkthrough: " << SDL_GetError() << "\n";
        return 1;
    }
    int status = walk(*options, script);
    SDL_Quit();
    return status;
}
