#include "platform/options.hpp"

#include <charconv>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

bool parseSize(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto a = s.substr(0, x), b = s.substr(x + 1);
    auto r1 = std::from_chars(a.data(), a.data() + a.size(), w);
    auto r2 = std::from_chars(b.data(), b.data() + b.size(), h);
    return r1.ec == std::errc{} && r1.ptr == a.data() + a.size() && r2.ec == std::errc{} &&
           r2.ptr == b.data() + b.size() && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

bool parseScale(std::string_view s, float& out) {
    std::string text(s);
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && out >= 0.25f && out <= 8.f;
}

// --monkey N (at least one tap) and --seed S.
bool parseHarnessNumber(std::string_view option, std::string_view v, AppOptions& o, std::string& error) {
    unsigned long long n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    bool whole = !v.empty() && r.ec == std::errc{} && r.ptr == v.data() + v.size();
    if (option == "--seed") {
        if (whole) o.seed = n;
        else error = "--seed wants a whole number, not '" + std::string(v) + "'";
        return whole;
    }
    if (whole && n >= 1 && n <= 1'000'000'000) {
        o.monkeyTaps = static_cast<long>(n);
        return true;
    }
    error = "--monkey wants a number of taps from 1 to 1000000000, not '" + std::string(v) + "'";
    return false;
}

std::string harnessModeProblem(const AppOptions& o) {
    bool headless = o.mode == AppOptions::Mode::Headless;
    if (headless && o.monkeyTaps && o.script) return "--monkey plays without a script: leave out --script";
    if (headless && !o.script && !o.monkeyTaps) return "--headless needs --script FILE (or --monkey N)";
    if (o.monkeyTaps && !headless) return "--monkey N plays only with --headless";
    if (o.restartEachStep && !(headless && o.script)) return "--restart-each-step needs --headless --script FILE";
    return {};
}

void fillDefaults(AppOptions& o) {
    if (o.dataDir.empty()) o.dataDir = MAPLE_SOURCE_DIR;
    if (o.scenesDir.empty()) o.scenesDir = o.dataDir / "scenes";
    if (o.assetsDir.empty()) o.assetsDir = o.dataDir / "assets";
}

}  // namespace

std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = "option " + std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "-h" || a == "--help") {
            o.mode = AppOptions::Mode::Help;
        } else if (a == "--version") {
            o.mode = AppOptions::Mode::Version;
        } else if (a == "--headless") {
            o.mode = AppOptions::Mode::Headless;
        } else if (a == "--check-scenes") {
            o.mode = AppOptions::Mode::CheckScenes;
        } else if (a == "--list-handlers") {
            o.mode = AppOptions::Mode::ListHandlers;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.mode = AppOptions::Mode::Screenshot;
            o.screenshot = std::filesystem::path(v);
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = std::filesystem::path(v);
        } else if (a == "--monkey" || a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseHarnessNumber(a, v, o, error)) return std::nullopt;
        } else if (a == "--restart-each-step") {
            o.restartEachStep = true;
        } else if (a == "--save-dir") {
            if (!value(v)) return std::nullopt;
            o.saveDir = std::filesystem::path(v);
        } else if (a == "--data") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--scenes") {
            if (!value(v)) return std::nullopt;
            o.scenesDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.startScene = v;
        } else if (a == "--lang") {
            if (!value(v)) return std::nullopt;
            if (v.size() < 2 || v.size() > 8) {
                error = "--lang wants a language code such as ja or en, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.lang = std::string(v);
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels (16 to 8192), not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (a == "--scale") {
            if (!value(v)) return std::nullopt;
            if (!parseScale(v, o.pixelScale)) {
                error = "--scale wants a pixel density from 0.25 to 8, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    if (std::string e = harnessModeProblem(o); !e.empty()) {
        error = e;
        return std::nullopt;
    }
    fillDefaults(o);
    return o;
}

std::string usage() {
    return "Usage: maple-attic [OPTION]...\n"
           "Maple Attic, a room-escape game. Without options it opens the game window.\n"
           "\n"
           "  --lang CODE           play in this language (ja, en, ...) instead of the system's\n"
           "  --offline             behave as if there were no internet connection\n"
           "  --size WxH            window size in pixels (default 405x720)\n"
           "  --save-dir DIR        keep the save file in DIR instead of the per-user folder\n"
           "  --scene NAME          start on scene NAME instead of TitleScene\n"
           "  --data DIR            read scenes/ and assets/ from DIR\n"
           "  --scenes DIR, --assets DIR   read scenes or assets from these folders\n"
           "\n"
           "Tools:\n"
           "  --headless --monkey N [--seed S]   tap N times at random on whatever can be tapped,\n"
           "                             with kills and quits mixed in; exit 1 on the first fault\n"
           "  --headless --script FILE --restart-each-step   play the script, restarting beside it\n"
           "                             after every step to check that nothing is lost\n"
           "  --headless --script FILE   play a harness script without a window (fresh save\n"
           "                             folder unless --save-dir is given); exit 1 on the\n"
           "                             first line that does not hold\n"
           "  --screenshot FILE.png [--script FILE] [--size WxH] [--scale S]\n"
           "                        render the frame after the script without a display\n"
           "  --check-scenes        check that every scene binds and resolves; exit 1 on a problem\n"
           "  --list-handlers       print every bound handler by component\n"
           "  -h, --help            show this help and exit\n"
           "  --version             show the version and exit\n";
}

}  // namespace platform
