#pragma once
// The few things a studio or a player might want to change without a new build: where the
// four links lead and which ad units the three placements ask for. They live in
// config/settings.json in the game's data folder (beside scenes/), read once, the first
// time a component asks. A value that is missing or unusable is reported with the file and
// line and replaced by its default, so a bad edit never stops the game.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Settings {
    // The maker's pages, opened in the browser from the title screen and the game's menu.
    std::string webSite = "https://mapleattic.games/";
    std::string privacyPolicy = "https://mapleattic.games/privacy";
    std::string developerPage = "https://play.google.com/store/apps/developer?id=Maple+Attic";
    std::string socialPage = "https://www.instagram.com/mapleattic.games/";
    // The ad units of the interstitial, banner and rewarded placements. The defaults are the
    // desktop build's units on the simulated network; a store build sets its own.
    std::string interstitialAdUnit = "maple-attic-interstitial";
    std::string bannerAdUnit = "maple-attic-banner";
    std::string rewardedAdUnit = "maple-attic-rewarded";
};

struct SettingsRead {
    Settings settings;
    // "FILE:LINE: what is wrong; what is used instead", one line per problem.
    std::vector<std::string> problems;
};

// Reads the text of a settings file; `file` is the name the problems are reported under.
SettingsRead readSettings(std::string_view text, const std::string& file);

// The game's settings. The first call reads the settings file and logs its problems as errors;
// later calls answer from what it read.
const Settings& settings();

// Where settings() reads from: by default config/settings.json in the data folder the game
// was built from. The next call of settings() reads the new file (so take copies, not
// references, of what settings() gives).
void useSettingsFile(std::filesystem::path file);

}  // namespace game
