/*
 * Turns the command line into an AppOptions and checks the folders it names. parseOptions() looks
 * each word up in optionTable(), lets that entry's handler store the value, then checks the
 * options against each other and fills in the folders left open. dataFolderProblem() and
 * prepareSaveDir() are separate steps that need the finished options, and only the second changes
 * the disk. Problems come back as text for the caller to print: an empty string means none, and
 * parseOptions() returns no options and sets its error argument.
 */
#include "platform/options.hpp"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Both halves must be used up to their last character: "405x720" gives 405 and 720, while
// "405x720x2" fails because the second number stops at the next x. w and h are written only when
// everything holds, so a refused size leaves the defaults as they were.
bool parseSize(std::string_view s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    auto a = s.substr(0, x), b = s.substr(x + 1);
    int pw = 0, ph = 0;
    auto r1 = std::from_chars(a.data(), a.data() + a.size(), pw);
    auto r2 = std::from_chars(b.data(), b.data() + b.size(), ph);
    bool ok = !a.empty() && !b.empty() && r1.ec == std::errc{} && r1.ptr == a.data() + a.size() &&
              r2.ec == std::errc{} && r2.ptr == b.data() + b.size() && pw >= 16 && ph >= 16 && pw <= 8192 &&
              ph <= 8192;
    if (ok) w = pw, h = ph;
    return ok;
}

// Copies the text because strtof needs a terminating null, which a string_view does not promise.
// "2x" is refused as the end pointer stops at the x, and "nan" because it fails both comparisons.
// out is written even when the answer is false, so a caller must not go on with it then.
bool parseScale(std::string_view s, float& out) {
    std::string text(s);
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && out >= 0.25f && out <= 8.f;
}

// Takes digits and nothing else: from_chars reads no minus sign for an unsigned type, so "-1"
// fails, "12a" stops before the end, and a number past 64 bits sets an error instead of wrapping
// round.
std::optional<std::uint64_t> wholeNumber(std::string_view v) {
    std::uint64_t n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || r.ec != std::errc{} || r.ptr != v.data() + v.size()) return std::nullopt;
    return n;
}

// Must run after all the options are read, so that --data counts wherever it stands, and must
// settle dataDir first, as the other two are built from it. With --data /d --scenes /s the scenes
// come from /s and the assets from /d/assets.
void fillDefaults(AppOptions& o) {
    if (o.dataDir.empty()) o.dataDir = MAPLE_SOURCE_DIR;
    if (o.scenesDir.empty()) o.scenesDir = o.dataDir / "scenes";
    if (o.assetsDir.empty()) o.assetsDir = o.dataDir / "assets";
}

// One option: its spellings, whether it takes a value, and what it does with it. A handler
// returns an error message, empty when the value is good.
struct Option {
    std::string_view name;
    // Empty when there is no short spelling.
    std::string_view alias;
    bool takesValue;
    // Gets an empty value when takesValue is false. A message it returns ends the parsing.
    std::function<std::string(AppOptions&, std::string_view)> apply;
};

using Mode = AppOptions::Mode;

// Built on the first call and kept until the program ends, so the pointers findOption() returns
// into it stay valid. Options are applied in the order they are typed and a later one overwrites
// an earlier one; this holds for the mode too, so --headless followed by --screenshot a.png takes
// a screenshot.
const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--help", "-h", false, [](AppOptions& o, std::string_view) { o.mode = Mode::Help; return std::string(); }},
        {"--version", "", false, [](AppOptions& o, std::string_view) { o.mode = Mode::Version; return std::string(); }},
        {"--headless", "", false, [](AppOptions& o, std::string_view) { o.mode = Mode::Headless; return std::string(); }},
        {"--check-scenes", "", false,
         [](AppOptions& o, std::string_view) { o.mode = Mode::CheckScenes; return std::string(); }},
        {"--list-handlers", "", false,
         [](AppOptions& o, std::string_view) { o.mode = Mode::ListHandlers; return std::string(); }},
        {"--offline", "", false, [](AppOptions& o, std::string_view) { o.offline = true; return std::string(); }},
        {"--verbose", "-v", false, [](AppOptions& o, std::string_view) { o.verbose = true; return std::string(); }},
        {"--screenshot", "", true,
         [](AppOptions& o, std::string_view v) {
             o.mode = Mode::Screenshot;
             // Stored before the format is tested, which does no harm as a refused name ends the
             // parsing.
             o.screenshot = std::filesystem::path(v);
             return screenshotFormat(*o.screenshot)
                        ? std::string()
                        : "--screenshot writes a .png or a .jpg (.jpeg) file, not '" + std::string(v) + "'";
         }},
        {"--script", "", true, [](AppOptions& o, std::string_view v) { o.script = std::filesystem::path(v); return std::string(); }},
        {"--monkey", "", true,
         [](AppOptions& o, std::string_view v) {
             auto n = wholeNumber(v);
             // The upper limit fits a 32-bit long, so the cast below loses nothing on any
             // platform.
             if (n && *n >= 1 && *n <= 1'000'000'000) {
                 o.monkeyTaps = static_cast<long>(*n);
                 return std::string();
             }
             return "--monkey wants a number of taps from 1 to 1000000000, not '" + std::string(v) + "'";
         }},
        {"--seed", "", true,
         [](AppOptions& o, std::string_view v) {
             auto n = wholeNumber(v);
             // Zero is a good seed, unlike a count of taps.
             if (!n) return "--seed wants a whole number, not '" + std::string(v) + "'";
             o.seed = *n;
             return std::string();
         }},
        {"--views-seen", "", true,
         [](AppOptions& o, std::string_view v) { o.viewsSeen = std::filesystem::path(v); return std::string(); }},
        {"--keep-save", "", false, [](AppOptions& o, std::string_view) { o.keepSave = true; return std::string(); }},
        {"--finished", "", false, [](AppOptions& o, std::string_view) { o.finished = true; return std::string(); }},
        {"--wander", "", false, [](AppOptions& o, std::string_view) { o.wander = true; return std::string(); }},
        {"--restart-each-step", "", false,
         [](AppOptions& o, std::string_view) { o.restartEachStep = true; return std::string(); }},
        {"--frame-log", "", true,
         [](AppOptions& o, std::string_view v) { o.frameLog = std::filesystem::path(v); return std::string(); }},
        {"--drive", "", true, [](AppOptions& o, std::string_view v) { o.drive = std::filesystem::path(v); return std::string(); }},
        {"--save-dir", "", true,
         [](AppOptions& o, std::string_view v) { o.saveDir = std::filesystem::path(v); return std::string(); }},
        {"--data", "", true, [](AppOptions& o, std::string_view v) { o.dataDir = v; return std::string(); }},
        {"--scenes", "", true, [](AppOptions& o, std::string_view v) { o.scenesDir = v; return std::string(); }},
        {"--assets", "", true, [](AppOptions& o, std::string_view v) { o.assetsDir = v; return std::string(); }},
        {"--scene", "", true, [](AppOptions& o, std::string_view v) { o.startScene = v; return std::string(); }},
        {"--lang", "", true,
         [](AppOptions& o, std::string_view v) {
             // Only the length is tested here, so "ja" and "zh-Hant" pass, and so does a code that
             // names no language.
             if (v.size() < 2 || v.size() > 8)
                 return "--lang wants a language code such as ja or en, not '" + std::string(v) + "'";
             o.lang = std::string(v);
             return std::string();
         }},
        {"--size", "", true,
         [](AppOptions& o, std::string_view v) {
             if (parseSize(v, o.width, o.height)) return std::string();
             return "--size wants WIDTHxHEIGHT in pixels (16 to 8192), not '" + std::string(v) + "'";
         }},
        {"--scale", "", true,
         [](AppOptions& o, std::string_view v) {
             if (parseScale(v, o.pixelScale)) return std::string();
             return "--scale wants a pixel density from 0.25 to 8, not '" + std::string(v) + "'";
         }},
    };
    return table;
}

const Option* findOption(std::string_view name) {
    // The test for an empty alias matters: without it an empty word on the command line would
    // match the first option that has no short spelling, --version, instead of being reported as
    // unexpected.
    for (const Option& o : optionTable())
        if (o.name == name || (!o.alias.empty() && o.alias == name)) return &o;
    return nullptr;
}

// Options that only make sense together.
std::string checkCombination(const AppOptions& o) {
    // The first rule broken gives the message, so the order decides what the user is told:
    // --headless with both --monkey and --script hears about that clash first.
    bool headless = o.mode == Mode::Headless;
    if (headless && o.monkeyTaps && o.script) return "--monkey plays without a script: leave out --script";
    if (headless && !o.script && !o.monkeyTaps) return "--headless needs --script FILE (or --monkey N)";
    // From here on a monkey count implies headless mode, so the rules below that need the monkey
    // test the count alone.
    if (o.monkeyTaps && !headless) return "--monkey N plays only with --headless";
    if (o.viewsSeen && !o.monkeyTaps) return "--views-seen FILE lists the views the monkey saw: it needs --monkey N";
    if (o.keepSave && !o.monkeyTaps) return "--keep-save tells the monkey to keep its game: it needs --monkey N";
    if (o.finished && o.mode != Mode::CheckScenes)
        return "--finished checks the whole game as it is to ship: it needs --check-scenes";
    if (o.wander && !o.monkeyTaps) return "--wander sends the monkey round the house: it needs --monkey N";
    if (o.restartEachStep && !(headless && o.script)) return "--restart-each-step needs --headless --script FILE";
    // When both options are given the message names --drive.
    if ((o.frameLog || o.drive) && o.mode != Mode::Play)
        return std::string(o.drive ? "--drive FILE" : "--frame-log FILE") + " measures the game window: leave out the tool options";
    // A script plays under the harness's virtual clock, so it is a tool run, not a game to watch.
    if (o.script && o.mode != Mode::Headless && o.mode != Mode::Screenshot)
        return "--script FILE plays only with --headless (or before a --screenshot); "
               "without them the game opens for a person to play";
    return {};
}

}  // namespace

// Goes by the extension alone, in either case: "A.JPG" is a JPEG. A file called just ".png" is
// refused, since the library takes a leading dot as part of the name and reports no extension.
std::optional<ScreenshotFormat> screenshotFormat(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII; hence the cast.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".png") return ScreenshotFormat::Png;
    if (ext == ".jpg" || ext == ".jpeg") return ScreenshotFormat::Jpeg;
    return std::nullopt;
}

std::optional<AppOptions> parseOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only long options are split at '=', so "-v=1" is looked up whole and not found. The
        // first '=' divides name from value: "--script=a=b" names the file "a=b".
        if (arg.starts_with("--")) {
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        const Option* option = findOption(name);
        if (!option) {
            error = arg.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                         : "unexpected word '" + std::string(arg) + "' (every setting is an --option)";
            return std::nullopt;
        }
        std::string_view value;
        // Refused rather than ignored, so that "--offline=no" is not taken to mean offline.
        if (!option->takesValue && inlineValue) {
            error = "option " + std::string(name) + " takes no value";
            return std::nullopt;
        }
        if (option->takesValue) {
            // The optional tells "--scene=" (a value that is there but empty) from "--scene" (no
            // value yet); only the second takes the next word.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc) {
                // Moves i on, so the value is not read again as an option. The word is taken
                // whatever it looks like, even if it starts with a dash.
                value = argv[++i];
            } else {
                error = "option " + std::string(name) + " needs a value";
                return std::nullopt;
            }
        }
        if (std::string e = option->apply(o, value); !e.empty()) {
            error = e;
            return std::nullopt;
        }
    }
    // Waits until every word is read, because a rule may depend on an option that comes later. It
    // also runs before the defaults are filled in, so it sees only what was asked for.
    if (std::string e = checkCombination(o); !e.empty()) {
        error = e;
        return std::nullopt;
    }
    fillDefaults(o);
    return o;
}

// Blames the option that led to the missing folder. If /d has no scenes folder and --scenes was
// not given, the message is "cannot use --data /d: it has no scenes folder"; had another folder
// been named with --scenes, that option would be named instead.
std::string dataFolderProblem(const AppOptions& o) {
    auto missing = [](const std::filesystem::path& p) {
        std::error_code ec;
        // The error_code form does not throw: a folder that cannot be examined counts as missing.
        return !std::filesystem::is_directory(p, ec);
    };
    auto problem = [&](const std::filesystem::path& dir, const char* sub, const char* option) -> std::string {
        if (!missing(dir)) return {};
        // An equal path means the folder was derived from dataDir, or might as well have been, so
        // --data is the option to name.
        if (dir == o.dataDir / sub) {
            if (missing(o.dataDir)) return "cannot use --data " + o.dataDir.string() + ": no such folder";
            return "cannot use --data " + o.dataDir.string() + ": it has no " + sub + " folder";
        }
        return std::string("cannot use ") + option + " " + dir.string() + ": no such folder";
    };
    if (std::string p = problem(o.scenesDir, "scenes", "--scenes"); !p.empty()) return p;
    return problem(o.assetsDir, "assets", "--assets");
}

namespace {

// The folder as the message names it: a path of thousands of characters is cut short.
std::string shown(const std::filesystem::path& dir) {
    constexpr std::size_t kShown = 60;
    const std::string& s = dir.native();
    return "'" + (s.size() > kShown ? s.substr(0, kShown) + "..." : s) + "'";
}

// Why the system could not take the path, before anything is made: a path longer than it
// takes would be made folder by folder until the system refuses the rest.
std::string lengthProblem(const std::filesystem::path& dir) {
    // PATH_MAX counts the terminating null and NAME_MAX does not, hence >= here and > below. With
    // a PATH_MAX of 4096 the longest path taken is 4095 characters, the number the message gives.
    if (dir.native().size() >= PATH_MAX)
        return "the path is " + std::to_string(dir.native().size()) + " characters, more than the " + std::to_string(PATH_MAX - 1) +
               " the system takes";
    for (const auto& part : dir)
        if (part.native().size() > NAME_MAX)
            return "a folder name in it is " + std::to_string(part.native().size()) + " characters, more than the " +
                   std::to_string(NAME_MAX) + " the system takes";
    return {};
}

// stat follows symbolic links, so a link to a folder passes as a folder and a link that leads
// nowhere does not.
bool isFolder(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What stands at p, for a message: "a file", "a FIFO", ...
std::string kindAt(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return "not a folder";
    if (S_ISREG(st.st_mode)) return "a file";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "not a folder";
}

}  // namespace

// Works in three stages: climb from the folder towards the root until something exists, make the
// missing parts downwards, then test that the result can be written in. A refusal during the climb
// comes before anything is made; a later one takes back the folders made so far. A folder that is
// already there goes straight to the last test.
std::string prepareSaveDir(const std::filesystem::path& dir) {
    auto refuse = [&](const std::string& why) { return "cannot use --save-dir " + shown(dir) + ": " + why; };
    if (dir.empty()) return refuse("it names no folder");
    if (std::string why = lengthProblem(dir); !why.empty()) return refuse(why);
    // "a/b/" and "a/./b" name the folder "a/b".
    std::filesystem::path target = dir.lexically_normal();
    // After normalizing, "a/b/" still ends in a slash and so has an empty file name; its parent
    // path is "a/b". Without this step the climb would meet the same folder twice under two
    // spellings.
    if (!target.has_filename() && target.has_parent_path()) target = target.parent_path();
    // The parts that are not there yet, nearest the root first.
    std::vector<std::filesystem::path> missing;
    // A relative path ends the climb by running empty: "a/b", "a", "". An absolute one never does,
    // as the root is its own parent; the break at the bottom of the loop handles that.
    for (std::filesystem::path p = target; !p.empty(); p = p.parent_path()) {
        struct stat st {};
        // lstat looks at a link itself, so a link that leads nowhere counts as standing here and
        // is refused by isFolder(), instead of being listed as missing and failing later in mkdir.
        if (::lstat(p.c_str(), &st) == 0) {
            if (!isFolder(p)) return refuse((p == target ? "it is " : shown(p) + " is ") + kindAt(p) + ", not a folder");
            break;
        }
        // For "notes.txt/save", where notes.txt is a file, the system answers ENOTDIR. The climb
        // goes on in that case, so that the next round finds the file and the message can name it.
        // Other errors, such as a lack of permission, stop here.
        if (errno != ENOENT && errno != ENOTDIR) return refuse(shown(p) + ": " + std::strerror(errno));
        // Added at the front so that parents are made before their children: if only "a" exists,
        // "a/b/c" gives the list "a/b", "a/b/c".
        missing.insert(missing.begin(), p);
        if (p == p.parent_path()) break;
    }
    std::vector<std::filesystem::path> made;
    auto takeBack = [&] {
        // Deepest first, because rmdir removes only empty folders. The list holds just what this
        // call made, so folders that were there before are left alone.
        for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
    };
    for (const std::filesystem::path& p : missing) {
        // Private to the user. An already existing folder keeps the permissions it has.
        if (::mkdir(p.c_str(), 0700) != 0) {
            // Put into words before takeBack(), whose rmdir calls may change errno.
            std::string why = std::strerror(errno);
            takeBack();
            return refuse("cannot make the folder " + shown(p) + ": " + why);
        }
        made.push_back(p);
    }
    // The save and the log are written there: a folder the user may only look into will not do.
    if (::access(target.c_str(), W_OK | X_OK) != 0) {
        std::string why = std::strerror(errno);
        takeBack();
        return refuse("the game cannot write in it (" + why + ")");
    }
    return {};
}

// Kept apart from usage() so that main() can print this one line after a mistake without the whole
// help text.
std::string usageLine() { return "Usage: maple-attic [OPTION]..."; }

// Written by hand, not built from optionTable(): a new option, or a changed default such as the
// window size, has to be entered here as well.
std::string usage() {
    return usageLine() + "\n" +
           "Maple Attic, a room-escape game. Without options it opens the game window.\n"
           "Every option with a value takes it as --opt VALUE or --opt=VALUE.\n"
           "\n"
           "  --lang CODE           play in this language (ja, en, ...) instead of the system's\n"
           "  --offline             behave as if there were no internet connection\n"
           "  --size WxH            window size in pixels (default 405x720; kept inside the screen)\n"
           "  --save-dir DIR        keep the save file and the log in DIR instead of the per-user folder\n"
           "  -v, --verbose         print every log line on the terminal too (it always goes to\n"
           "                        maple-attic.log in the save folder)\n"
           "  --scene NAME          start on scene NAME instead of TitleScene\n"
           "  --data DIR            read scenes/, assets/ and config/ from DIR\n"
           "  --scenes DIR, --assets DIR   read scenes or assets from these folders\n"
           "\n"
           "Tools:\n"
           "  --headless --monkey N [--seed S]   tap N times at random on whatever can be tapped,\n"
           "                             with kills and quits mixed in; exit 1 on the first fault\n"
           "  --keep-save           with --monkey: play on the save given, never confirming a new game\n"
           "  --wander              with --monkey: one tap in four on a way on to another view\n"
           "  --views-seen FILE     with --monkey: write every view of the house to FILE, seen or\n"
           "                        missed (with its scene file and line)\n"
           "  --headless --script FILE --restart-each-step   play the script, restarting beside it\n"
           "                             after every step to check that nothing is lost\n"
           "  --headless --script FILE   play a harness script without a window (fresh save\n"
           "                             folder unless --save-dir is given); exit 1 on the\n"
           "                             first line that does not hold\n"
           "  --screenshot FILE.png|FILE.jpg [--script FILE] [--size WxH] [--scale S]\n"
           "                        render the frame after the script without a display\n"
           "  --frame-log FILE      write every frame's time in the window to FILE when it closes\n"
           "  --drive FILE          play a harness script in the window with real clicks, then close\n"
           "                        it; exit 1 on the first line that does not hold\n"
           "  --check-scenes        check that every scene binds and resolves and that no view is a\n"
           "                        dead end; exit 1 on a problem\n"
           "  --finished            with --check-scenes: the game is to ship, so an object still in\n"
           "                        blockout and a dead end left for later are problems too\n"
           "  --list-handlers       print every bound handler by component\n"
           "  -h, --help            show this help and exit\n"
           "  --version             show the version and exit\n";
}

}  // namespace platform
