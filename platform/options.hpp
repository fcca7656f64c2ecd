#pragma once
// Command-line options of maple-attic, shared by the SDL and the headless front ends.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct AppOptions {
    enum class Mode { Play, Headless, Screenshot, CheckScenes, ListHandlers, Help, Version };
    Mode mode = Mode::Play;

    std::filesystem::path dataDir;    // holds scenes/ and assets/ (default: the source tree)
    std::filesystem::path scenesDir;  // default: dataDir/scenes
    std::filesystem::path assetsDir;  // default: dataDir/assets
    std::optional<std::filesystem::path> saveDir;  // default: the per-user folder (SDL), a fresh temp folder (headless)
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::string startScene = "TitleScene";
    std::optional<std::string> lang;  // overrides the system language
    bool offline = false;
    bool verbose = false;             // every log line on the terminal, not only errors
    int width = 405, height = 720;    // window (or screenshot) size in pixels
    float pixelScale = 1;             // extra density for screenshots
    // Harness modes: --monkey N taps at random instead of playing a script (--seed S picks
    // the taps); --restart-each-step checks a restart after every step of the script.
    std::optional<long> monkeyTaps;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> viewsSeen;  // --views-seen FILE: the monkey's views, seen or missed
    bool keepSave = false;  // --keep-save: the monkey never confirms a new game over the save
    bool wander = false;    // --wander: the monkey favours the ways on to other views
    bool restartEachStep = false;
    // --check-scenes --finished: the game is to ship, so an object still in blockout and a
    // dead end left for an unfinished area are problems, not warnings.
    bool finished = false;
    // Window measurements: --frame-log FILE writes every frame's time; --drive FILE plays a
    // harness script in the window through real input events and closes it at the end.
    std::optional<std::filesystem::path> frameLog;
    std::optional<std::filesystem::path> drive;
};

enum class ScreenshotFormat { Png, Jpeg };
// The picture format a screenshot's file name asks for; none for an unknown extension.
std::optional<ScreenshotFormat> screenshotFormat(const std::filesystem::path& file);

// Parses argv. On a bad argument fills `error` and returns nullopt.
std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error);
std::string usage();
// Why the scenes or assets folders cannot be used (named as the command line gave them);
// empty when both are there.
std::string dataFolderProblem(const AppOptions& options);
// Makes the folder --save-dir names, if it is not there yet, private to the user; empty when
// it is a folder the game can write in, else why not, in one line ("cannot use --save-dir
// ...: it is a file, not a folder"). A folder it cannot finish making is taken away again,
// with every folder it made on the way.
std::string prepareSaveDir(const std::filesystem::path& dir);
// The first line of usage(), printed under a refused command line.
std::string usageLine();

}  // namespace platform
