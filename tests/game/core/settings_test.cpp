// The settings file: the shipped one reads clean, every way an edit can go wrong names its
// file and line and falls back to the default, and settings() reads the file once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "game/core/settings.hpp"
#include "tests/engine/faulty_data_files.hpp"

namespace {

// A default-constructed Settings holds the values a refused setting falls back to, so the tests
// compare against it. The expected messages further down spell the same defaults out as text, so
// changing a default means changing those strings too.
const game::Settings kDefaults;

// A whole settings text, one entry a line from line 2, with some values replaced (raw
// JSON) or left out (nullopt).
std::string settingsText(const std::map<std::string, std::optional<std::string>>& changes = {}) {
    const std::vector<std::pair<std::string, std::string>> good = {
        {"webSite", "\"https://example.org/\""},         {"privacyPolicy", "\"https://example.org/privacy\""},
        {"developerPage", "\"https://example.org/apps\""}, {"socialPage", "\"https://example.org/social\""},
        {"interstitialAdUnit", "\"unit-i\""},           {"bannerAdUnit", "\"unit-b\""},
        {"rewardedAdUnit", "\"unit-r\""}};
    std::vector<std::string> entries;
    // A key without a change keeps its good value, a key with a value takes that text as it
    // stands, and a key mapped to nullopt adds nothing, so the entries after it move up a line.
    for (const auto& [key, value] : good) {
        auto change = changes.find(key);
        if (change == changes.end()) entries.push_back("\"" + key + "\": " + value);
        else if (change->second) entries.push_back("\"" + key + "\": " + *change->second);
    }
    for (const auto& [key, value] : changes) {
        const std::string& name = key;  // a lambda may not capture a structured binding in Clang 14
        if (value && std::none_of(good.begin(), good.end(), [&](auto& g) { return g.first == name; }))
            entries.push_back("\"" + key + "\": " + *value);
    }
    std::string text = "{\n";
    // The comma depends on the position in the finished list, not on the key, so the text stays
    // valid JSON even when the last good entry is left out or an unknown one follows it.
    for (std::size_t i = 0; i < entries.size(); ++i) text += "  " + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
    return text + "}\n";
}

TEST(Settings, TheShippedFileReadsCleanAndGivesTheDocumentedDefaults) {
    std::ifstream in(std::filesystem::path(MAPLE_SOURCE_DIR) / "config" / "settings.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened gives an empty string here; stopping at once keeps that apart
    // from a fault in the contents.
    ASSERT_FALSE(text.empty());
    game::SettingsRead read = game::readSettings(text, "config/settings.json");
    EXPECT_EQ(read.problems, std::vector<std::string>{});
    EXPECT_EQ(read.settings.webSite, kDefaults.webSite);
    EXPECT_EQ(read.settings.privacyPolicy, kDefaults.privacyPolicy);
    EXPECT_EQ(read.settings.developerPage, kDefaults.developerPage);
    EXPECT_EQ(read.settings.socialPage, kDefaults.socialPage);
    EXPECT_EQ(read.settings.interstitialAdUnit, kDefaults.interstitialAdUnit);
    EXPECT_EQ(read.settings.bannerAdUnit, kDefaults.bannerAdUnit);
    EXPECT_EQ(read.settings.rewardedAdUnit, kDefaults.rewardedAdUnit);
}

TEST(Settings, GoodValuesAreTaken) {
    // The good values all differ from the defaults, so a setting that silently fell back would
    // show. The second argument is the name that problems begin with.
    game::SettingsRead read = game::readSettings(settingsText(), "s.json");
    EXPECT_EQ(read.problems, std::vector<std::string>{});
    EXPECT_EQ(read.settings.webSite, "https://example.org/");
    EXPECT_EQ(read.settings.socialPage, "https://example.org/social");
    EXPECT_EQ(read.settings.bannerAdUnit, "unit-b");
    EXPECT_EQ(read.settings.rewardedAdUnit, "unit-r");
}

struct BadSetting {
    const char* what;
    std::map<std::string, std::optional<std::string>> changes;
    std::string problem;
    // Null when the problem concerns no setting of the game, as with an unknown name; the test
    // then skips the comparison with the default.
    std::string game::Settings::*member;  // the setting that falls back to its default
};

// GoogleTest finds this overload through the type's namespace and prints the description for a
// case, instead of the raw bytes of the struct.
void PrintTo(const BadSetting& c, std::ostream* os) { *os << c.what; }

class BadSettings : public testing::TestWithParam<BadSetting> {};

TEST_P(BadSettings, NameFileAndLineAndFallBackToTheDefault) {
    const BadSetting& c = GetParam();
    game::SettingsRead read = game::readSettings(settingsText(c.changes), "s.json");
    // Comparing the whole list means exactly one problem: a second report caused by the same edit
    // fails the test as well.
    EXPECT_EQ(read.problems, std::vector<std::string>{c.problem});
    if (c.member) {
        EXPECT_EQ(read.settings.*c.member, kDefaults.*c.member);
    }
    // No case changes interstitialAdUnit, so it can stand for the untouched settings. A case that
    // did change it would fail here.
    EXPECT_EQ(read.settings.interstitialAdUnit, "unit-i");  // the others are still read
}

INSTANTIATE_TEST_SUITE_P(Settings, BadSettings, testing::Values(
    BadSetting{"a missing link", {{"webSite", std::nullopt}},
               "s.json:1: \"webSite\" is missing; using the default https://mapleattic.games/", &game::Settings::webSite},
    BadSetting{"a plain http link", {{"privacyPolicy", "\"http://example.org/privacy\""}},
               "s.json:3: \"privacyPolicy\" is refused: only https links are opened, not \"http://example.org/privacy\"; "
               "using the default https://mapleattic.games/privacy",
               &game::Settings::privacyPolicy},
    BadSetting{"a script link", {{"socialPage", "\"javascript:alert(1)\""}},
               "s.json:5: \"socialPage\" is refused: only https links are opened, not \"javascript:alert(1)\"; "
               "using the default https://www.instagram.com/mapleattic.games/",
               &game::Settings::socialPage},
    BadSetting{"a link with a blank", {{"developerPage", "\"https://example.org/my apps\""}},
               "s.json:4: \"developerPage\" is refused: only https links are opened, not \"https://example.org/my apps\"; "
               "using the default https://play.google.com/store/apps/developer?id=Maple+Attic",
               &game::Settings::developerPage},
    BadSetting{"a number for a link", {{"webSite", "42"}},
               "s.json:2: \"webSite\" needs an https link in double quotes, not a number; using the default "
               "https://mapleattic.games/",
               &game::Settings::webSite},
    BadSetting{"an empty ad unit", {{"bannerAdUnit", "\"\""}},
               "s.json:7: \"bannerAdUnit\" needs an ad unit identifier without blanks, not \"\"; using the default "
               "maple-attic-banner",
               &game::Settings::bannerAdUnit},
    BadSetting{"an ad unit with a blank", {{"rewardedAdUnit", "\"unit r\""}},
               "s.json:8: \"rewardedAdUnit\" needs an ad unit identifier without blanks, not \"unit r\"; using the default "
               "maple-attic-rewarded",
               &game::Settings::rewardedAdUnit},
    BadSetting{"a list for an ad unit", {{"rewardedAdUnit", "[\"unit-r\"]"}},
               "s.json:8: \"rewardedAdUnit\" needs an ad unit identifier without blanks in double quotes, not a list; "
               "using the default maple-attic-rewarded",
               &game::Settings::rewardedAdUnit},
    BadSetting{"an unknown name", {{"webSiteUrl", "\"https://example.org/\""}},
               "s.json:9: unknown setting \"webSiteUrl\" is ignored", nullptr}));

// A text that fails as a whole, unlike BadSetting, where the document parses and a single entry is
// at fault.
struct BrokenFile {
    const char* what;
    std::string text;
    std::string problem;
};

void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.what; }

class BrokenFiles : public testing::TestWithParam<BrokenFile> {};

// One link and one ad unit stand for the rest. In the missing comma case webSite is well formed
// and comes before the error, yet it must still be the default: nothing is kept from a file that
// fails part way.
TEST_P(BrokenFiles, GiveEverySettingItsDefault) {
    game::SettingsRead read = game::readSettings(GetParam().text, "s.json");
    EXPECT_EQ(read.problems, std::vector<std::string>{GetParam().problem});
    EXPECT_EQ(read.settings.webSite, kDefaults.webSite);
    EXPECT_EQ(read.settings.bannerAdUnit, kDefaults.bannerAdUnit);
}

INSTANTIATE_TEST_SUITE_P(Settings, BrokenFiles, testing::Values(
    BrokenFile{"a missing comma", "{\n  \"webSite\": \"https://example.org/\"\n  \"bannerAdUnit\": \"b\"\n}",
               "s.json:3: expected ',' or '}' after the value of 'webSite', found '\"'; every setting takes its default"},
    BrokenFile{"a list", "// comment\n[\"https://example.org/\"]",
               "s.json:2: the settings are one object of named values, not a list; every setting takes its default"},
    BrokenFile{"nothing", "", "s.json:1: the document is empty; every setting takes its default"},
    BrokenFile{"a number past double range", "{\n  \"webSite\": 1e400\n}",
               "s.json:2: number '1e400' is out of range; every setting takes its default"},
    BrokenFile{"nesting 100,000 deep", "{\"webSite\":" + std::string(100000, '['),
               "s.json:1: nested deeper than 256 levels; every setting takes its default"},
    BrokenFile{"a word of a megabyte", "{\"webSite\": " + std::string(1 << 20, 'w') + "}",
               "s.json:1: expected a value, found '" + std::string(40, 'w') + "...'; every setting takes its default"}));

// --- the settings the game reads ---

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/maple-settings-XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    // The chosen settings file outlives the fixture, so it is set back to the shipped one;
    // otherwise later tests in the same process would be left pointing into a removed folder.
    void TearDown() override {
        game::useSettingsFile(std::filesystem::path(MAPLE_SOURCE_DIR) / "config" / "settings.json");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path write(const std::string& text) {
        std::filesystem::path file = dir_ / "settings.json";
        // The stream is a temporary, closed at the end of this statement, so the text is fully
        // written before the path is returned.
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path dir_;
    engine::LogCapture log_;
};

// settings() is called twice, yet one log line is allowed: a second reading would report the
// refused link again.
TEST_F(SettingsFile, IsReadOnceAndItsProblemsAreLoggedAsErrors) {
    std::filesystem::path file = write(settingsText({{"webSite", "\"ftp://example.org/\""}}));
    game::useSettingsFile(file);
    EXPECT_EQ(game::settings().webSite, kDefaults.webSite);
    EXPECT_EQ(game::settings().bannerAdUnit, "unit-b");
    auto lines = log_.lines();
    // Stops the test here when nothing was logged, since lines[0] would then be out of range.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with the path, the line and the refusal.
    EXPECT_EQ(lines[0].text.rfind(file.string() + ":2: \"webSite\" is refused", 0), 0u) << lines[0].text;
}

// With nothing read there is no line to name, so the message goes from the path straight to the
// system's reason.
TEST_F(SettingsFile, ThatCannotBeReadLeavesEveryDefault) {
    game::useSettingsFile(dir_ / "absent.json");
    EXPECT_EQ(game::settings().rewardedAdUnit, kDefaults.rewardedAdUnit);
    EXPECT_TRUE(log_.contains((dir_ / "absent.json").string() +
                              ": cannot be read (No such file or directory); every setting takes its default"));
}

}  // namespace

namespace {

// What stands at the settings' name is refused by what it is, at once and unread: a FIFO
// would hold the start for ever and a device would never end.
struct NotASettingsFile {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, unlike the free wording of BadSetting.
    const char* name;
    // A plain function pointer, so the lambdas cannot capture. The void return is what allows
    // ASSERT_EQ inside them.
    void (*make)(const std::filesystem::path& at);
    const char* reason;
    bool failingDisk = false;  // the file is good, the disk fails to read it
};

// SettingsFile already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SettingsNotAFile : public SettingsFile, public testing::WithParamInterface<NotASettingsFile> {};

TEST_P(SettingsNotAFile, IsRefusedByWhatItIsAndEveryDefaultKept) {
    std::filesystem::path file = dir_ / "settings.json";
    GetParam().make(file);
    // Set only for the failing disk, and alive until the body ends, so it covers both the choice
    // of the file and the settings() calls. It is gone before TearDown turns to the shipped file,
    // which is also named settings.json.
    std::optional<testing_files::FaultyDataFilesScope> faults;
    if (GetParam().failingDisk) faults.emplace().files->failReadsOf("settings.json");
    game::useSettingsFile(file);
    EXPECT_EQ(game::settings().webSite, kDefaults.webSite);
    EXPECT_EQ(game::settings().rewardedAdUnit, kDefaults.rewardedAdUnit);
    std::string expected = file.string() + ": cannot be read (" + GetParam().reason + "); every setting takes its default";
    EXPECT_TRUE(log_.contains(expected)) << expected;
}

// The folder and everything in it goes in TearDown; for the link, remove_all removes the link
// itself and leaves /dev/zero alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsNotAFile,
    testing::Values(
        NotASettingsFile{"Fifo", [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
                         "it is a FIFO, not a file"},
        NotASettingsFile{"LinkToDevZero", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
                         "it is a character device, not a file"},
        NotASettingsFile{"Folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
                         "it is a folder, not a file"},
        NotASettingsFile{"TenMegabytes",
                         [](const std::filesystem::path& at) {
                             // The text is valid, so only the size can be the reason for refusal.
                             // Growing the file to 10 << 20 gives the 10485760 bytes in the
                             // message, against a limit of 65536.
                             std::ofstream(at) << "{\"webSite\": \"https://example.org/\"}";
                             std::filesystem::resize_file(at, 10 << 20);
                         },
                         "it is 10485760 bytes, more than such a file can be (65536)"},
        NotASettingsFile{"FailingDisk",
                         [](const std::filesystem::path& at) {
                             std::ofstream(at) << "{\"webSite\": \"https://example.org/\"}";
                         },
                         "read: Input/output error", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
