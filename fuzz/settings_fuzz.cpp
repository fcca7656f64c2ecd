// Any text as the settings file: it is read without crashing, every problem names the file,
// and every setting ends up with a usable value (what the file gave or the default).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::SettingsRead read = game::readSettings(text, "settings.json");
    for (const std::string& problem : read.problems)
        if (!problem.starts_with("settings.json:")) std::abort();
    const game::Settings& s = read.settings;
    for (const std::string* value : {&s.webSite, &s.privacyPolicy, &s.developerPage, &s.socialPage,
                                     &s.interstitialAdUnit, &s.bannerAdUnit, &s.rewardedAdUnit})
        if (value->empty()) std::abort();
    return 0;
}
