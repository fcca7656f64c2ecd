// The maker's four links, on the title screen and in the game's menu, tapped as a player
// taps them: each opens the page of its own setting, once, and nothing else. The settings
// here give every link a page of its own, so a button that opens another link's page shows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/settings.hpp"
#include "tests/game/played_scene.hpp"

namespace {

const char* const kWebSite = "https://example.org/maker/web-site";
const char* const kPrivacyPolicy = "https://example.org/maker/privacy-policy";
const char* const kDeveloperPage = "https://example.org/maker/developer-page";
const char* const kSocialPage = "https://example.org/maker/social-page";

struct Link {
    const char* scene;
    const char* button;
    const char* opens;
};

const Link kLinks[] = {
    {"TitleScene", "webBtn", kWebSite},
    {"TitleScene", "privacyBtn", kPrivacyPolicy},
    {"TitleScene", "appBtn", kDeveloperPage},
    {"TitleScene", "IGBtn", kSocialPage},
    {"MAPLEATTIC", "menuwebBtn", kWebSite},
    {"MAPLEATTIC", "menuprivacyBtn", kPrivacyPolicy},
    {"MAPLEATTIC", "menumoreBtn", kDeveloperPage},
    {"MAPLEATTIC", "menuIGBtn", kSocialPage},
};

class LinksTest : public gametest::PlayedSceneTest {
protected:
    void SetUp() override {
        PlayedSceneTest::SetUp();
        dataDir_ = saveDir_.string() + "-data";
        std::filesystem::create_directories(dataDir_ / "config");
        std::ofstream(dataDir_ / "config" / "settings.json")
            << "{\n  \"webSite\": \"" << kWebSite << "\",\n  \"privacyPolicy\": \"" << kPrivacyPolicy
            << "\",\n  \"developerPage\": \"" << kDeveloperPage << "\",\n  \"socialPage\": \"" << kSocialPage
            << "\",\n  \"interstitialAdUnit\": \"i\",\n  \"bannerAdUnit\": \"b\",\n  \"rewardedAdUnit\": \"r\"\n}\n";
    }
    void TearDown() override {
        PlayedSceneTest::TearDown();
        std::filesystem::remove_all(dataDir_);
        // Later tests in this process read the shipped settings again.
        game::useSettingsFile(std::filesystem::path(MAPLE_SOURCE_DIR) / "config" / "settings.json");
    }
    // The scene as a player reaches its links: the title screen as it opens, or the game past
    // its opening with the settings menu open.
    void reachLinksOf(const std::string& sceneName) {
        if (sceneName == "TitleScene") {
            stopGame();
            startGame("TitleScene");
            return;
        }
        freshSaveWith({"Gotopening"});
        tap("setBtn");
    }
};

}  // namespace

TEST_F(LinksTest, EachLinkOpensThePageOfItsOwnSetting) {
    std::string onScreen;
    for (const Link& link : kLinks) {
        SCOPED_TRACE(std::string(link.scene) + " " + link.button);
        if (onScreen != link.scene) reachLinksOf(onScreen = link.scene);
        device_.openedUrls.clear();
        tap(link.button);
        EXPECT_EQ(device_.openedUrls, std::vector<std::string>{link.opens});
        EXPECT_EQ(std::string(scene().name()), link.scene) << "a link leaves the player where they were";
    }
}

// Where no browser can be opened, a tap on a link says so, on the screen the link is on, and
// the notice goes again by itself; a second tap keeps it up for its own full time.
TEST_F(LinksTest, WithoutABrowserALinkSaysSoForAFewSeconds) {
    struct Case {
        const char* scene;
        const char* button;
        const char* notice;
    };
    const Case cases[] = {{"TitleScene", "webBtn", "noBrowserNotice"}, {"TitleScene", "IGBtn", "noBrowserNotice"},
                          {"MAPLEATTIC", "menuwebBtn", "menuNoBrowser"}, {"MAPLEATTIC", "menuprivacyBtn", "menuNoBrowser"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        reachLinksOf(c.scene);
        device_.hasBrowser = true;
        tap(c.button);
        EXPECT_FALSE(object(c.notice).activeInHierarchy()) << "a link that opens needs no notice";
        device_.hasBrowser = false;
        tap(c.button);
        EXPECT_TRUE(object(c.notice).activeInHierarchy());
        frame(2);
        tap(c.button);
        frame(2);
        EXPECT_TRUE(object(c.notice).activeInHierarchy()) << "the second tap's notice has its own time";
        frame(1.2);
        EXPECT_FALSE(object(c.notice).activeInHierarchy());
        EXPECT_EQ(std::string(scene().name()), c.scene);
        device_.hasBrowser = true;
    }
}
