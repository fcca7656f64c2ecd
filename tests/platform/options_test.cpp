// The command line as a player or tester types it: values after a blank or an '=', sizes with
// either x, and everything the game cannot use refused with a message that names it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/options.hpp"

namespace {

namespace fs = std::filesystem;
using platform::AppOptions;

// Runs the real parser on a list of words as main would. The list is taken by value because the
// parser wants writable char pointers: they point into this copy, which lives until the call
// returns. Unlike main's, this argv has no closing null pointer, so the count passed alone marks
// its end.
std::optional<AppOptions> parse(std::vector<std::string> args, std::string& error) {
    // The program's name goes in before any pointer is taken: inserting afterwards could move the
    // strings and leave the pointers dangling. It takes slot 0, so with no arguments the count is
    // 1.
    args.insert(args.begin(), "maple-attic");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return platform::parseOptions(int(argv.size()), argv.data(), error);
}

// One command line that must parse, with the size and language it must give. An empty lang stands
// for no language set.
struct Accepted {
    const char* name;
    std::vector<std::string> args;
    int width, height;
    std::string lang;
};

class AcceptsCommandLine : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptsCommandLine, WithEitherSpelling) {
    const Accepted& c = GetParam();
    std::string error;
    auto o = parse(c.args, error);
    // Stops here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, c.width);
    EXPECT_EQ(o->height, c.height);
    EXPECT_EQ(o->lang.value_or(""), c.lang);
}

// Defaults pins the size without any option, 405 by 720. LaterWins gives --size twice, once in
// each spelling: 100x200 is replaced by 300X400, so the last one counts whichever way it is
// written.
INSTANTIATE_TEST_SUITE_P(Options, AcceptsCommandLine, testing::Values(
    Accepted{"Defaults", {}, 405, 720, ""},
    Accepted{"ValueAfterBlank", {"--size", "800x600", "--lang", "ja"}, 800, 600, "ja"},
    Accepted{"ValueAfterEquals", {"--size=800x600", "--lang=ja"}, 800, 600, "ja"},
    Accepted{"CapitalX", {"--size", "1080X1920"}, 1080, 1920, ""},
    Accepted{"LaterWins", {"--size=100x200", "--size", "300X400"}, 300, 400, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// One command line that must be refused. Only a fragment of the message is compared, so the
// wording around it may change without breaking the row.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    std::string says;  // part of the error
};

class RefusesCommandLine : public testing::TestWithParam<Refused> {};

TEST_P(RefusesCommandLine, NamingWhatIsWrong) {
    const Refused& c = GetParam();
    std::string error;
    // A refusal is an empty result together with a message. The error starts empty, so a parser
    // that refused without a word would fail the next check.
    EXPECT_FALSE(parse(c.args, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
}

// An '=' with nothing after it still counts as a value: --size= is faulted for its form, while
// --lang as the last word is told that it needs one. 8x8 is well formed but below the least side
// of 16, so its message gives the range instead of quoting the value.
INSTANTIATE_TEST_SUITE_P(Options, RefusesCommandLine, testing::Values(
    Refused{"UnknownOption", {"--fullscreen"}, "unknown option '--fullscreen'"},
    Refused{"UnknownOptionWithValue", {"--colour=red"}, "unknown option '--colour'"},
    Refused{"StrayWord", {"--offline", "play"}, "unexpected word 'play'"},
    Refused{"FlagWithValue", {"--offline=yes"}, "--offline takes no value"},
    Refused{"MissingValue", {"--lang"}, "--lang needs a value"},
    Refused{"EmptyValue", {"--size="}, "--size wants WIDTHxHEIGHT"},
    Refused{"SizeWithoutX", {"--size", "800"}, "not '800'"},
    Refused{"SizeHalf", {"--size", "800x"}, "not '800x'"},
    Refused{"SizeTooSmall", {"--size", "8x8"}, "16 to 8192"},
    Refused{"SizeWithJunk", {"--size", "800x600px"}, "not '800x600px'"},
    Refused{"BadScale", {"--scale=huge"}, "--scale wants"},
    Refused{"ScreenshotBmp", {"--screenshot", "x.bmp"}, "not 'x.bmp'"},
    Refused{"ScreenshotNoExtension", {"--screenshot=shot"}, ".png or a .jpg"},
    Refused{"HeadlessWithoutScript", {"--headless"}, "--headless needs --script"},
    Refused{"ScriptInTheWindow", {"--script", "a.maple"}, "only with --headless"},
    Refused{"ViewsSeenWithoutTheMonkey", {"--headless", "--script", "a.maple", "--views-seen", "v.txt"},
            "--views-seen FILE lists the views the monkey saw: it needs --monkey N"},
    Refused{"FinishedWithoutTheSceneCheck", {"--headless", "--monkey", "5", "--finished"},
            "--finished checks the whole game as it is to ship: it needs --check-scenes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same option is accepted in two modes, while the ScriptInTheWindow row above has it refused
// on its own. The capital JPEG shows that the case of the extension does not matter to the format
// chosen.
TEST(Options, ScriptIsPlayedHeadlessOrBeforeAScreenshot) {
    std::string error;
    auto headless = parse({"--headless", "--script=a.maple"}, error);
    ASSERT_TRUE(headless) << error;
    EXPECT_EQ(headless->mode, AppOptions::Mode::Headless);
    auto shot = parse({"--screenshot=out.JPEG", "--script", "a.maple"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->mode, AppOptions::Mode::Screenshot);
    EXPECT_EQ(platform::screenshotFormat(*shot->screenshot), platform::ScreenshotFormat::Jpeg);
}

TEST(Options, VerboseIsOffUnlessAsked) {
    std::string error;
    EXPECT_FALSE(parse({}, error)->verbose);
    EXPECT_TRUE(parse({"--verbose"}, error)->verbose);
    EXPECT_TRUE(parse({"-v"}, error)->verbose);
}

// A data folder that is not there is named as the player typed it, not as a missing scene.
TEST(Options, DataFoldersThatCannotBeUsedAreNamed) {
    fs::path dir = fs::temp_directory_path() / ("maple-options-" + std::to_string(::getpid()));
    // Makes the parent too, so dir exists with a scenes folder but no assets, which the second
    // case relies on.
    fs::create_directories(dir / "scenes");
    std::string error;
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // An empty problem means the folders can be used. In the third case --assets makes up for the
    // folder missing under --data; the empty scenes folder serves, as its contents are not looked
    // at.
    const Case cases[] = {
        {{"--data", (dir / "nowhere").string()}, "cannot use --data " + (dir / "nowhere").string() + ": no such folder"},
        {{"--data", dir.string()}, "cannot use --data " + dir.string() + ": it has no assets folder"},
        {{"--data", dir.string(), "--assets", (dir / "scenes").string()}, ""},
        {{"--scenes", (dir / "gone").string()}, "cannot use --scenes " + (dir / "gone").string() + ": no such folder"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        auto o = parse(c.args, error);
        // Parsing succeeds even for a folder that is not there: the disk is checked by
        // dataFolderProblem, on the parsed options.
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(platform::dataFolderProblem(*o), c.problem);
    }
    fs::remove_all(dir);
}

}  // namespace
