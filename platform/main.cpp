// maple-attic: the game window, or one of the tools (headless harness, screenshot, scene checks).
#include <cstdio>
#include <iostream>

#include "platform/game_app.hpp"
#include "platform/headless/dead_ends.hpp"
#include "platform/headless/headless_app.hpp"
#include "platform/options.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace {

// Lets runHeadless() do the set-up and any script, and writes the picture in the callback, whose
// false reports that it could not be written. The path can be dereferenced because the option that
// selects this mode also sets it.
int screenshot(const platform::AppOptions& options) {
    return platform::runHeadless(options, [&](engine::Engine& e) {
        std::string error;
        if (platform::writeScreenshot(e, options, *options.screenshot, error)) return true;
        std::cerr << "maple-attic: cannot write " << options.screenshot->string() << ": " << error << "\n";
        return false;
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = platform::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "maple-attic: " << error << "\n"
                  << platform::usageLine() << "\nTry 'maple-attic --help' for more information.\n";
        // Bad options and unusable folders exit with 2, which keeps them apart from the 1 that a
        // check returns when it finds a fault.
        return 2;
    }
    using Mode = platform::AppOptions::Mode;
    // Help, the version and the handler list must work even where the data folders are missing, so
    // a problem with them is ignored in those modes.
    bool readsData = options->mode != Mode::Help && options->mode != Mode::Version && options->mode != Mode::ListHandlers;
    if (std::string problem = platform::dataFolderProblem(*options); readsData && !problem.empty()) {
        std::cerr << "maple-attic: " << problem << "\n";
        return 2;
    }
    // Only these modes get the save folder prepared; in the others --save-dir makes no folder on
    // disk.
    bool savesGame = options->mode == Mode::Play || options->mode == Mode::Headless || options->mode == Mode::Screenshot;
    if (options->saveDir && savesGame) {
        if (std::string problem = platform::prepareSaveDir(*options->saveDir); !problem.empty()) {
            std::cerr << "maple-attic: " << problem << "\n";
            return 2;
        }
    }
    switch (options->mode) {
    case Mode::Help: std::cout << platform::usage(); return 0;
    case Mode::Version: std::cout << "maple-attic " << MAPLE_VERSION << "\n"; return 0;
    case Mode::CheckScenes: {
        // The dead ends are looked for only in scenes that bind and resolve.
        int unfinished = 0;
        if (int problems = platform::runCheckScenes(*options, &unfinished)) return problems;
        int deadEnds = platform::runDeadEndCheck(*options);
        // Unfinished work fails the check even when no dead end was found; the dead-end check has
        // run by then in either case.
        return unfinished ? 1 : deadEnds;
    }
    case Mode::ListHandlers: return platform::runListHandlers();
    case Mode::Headless: return platform::runHeadless(*options);
    case Mode::Screenshot: return screenshot(*options);
    case Mode::Play: return platform::runSdl(*options);
    }
    return 1;
}
