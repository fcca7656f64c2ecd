// The device services of the SDL front end: language, reachability, links.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "platform/sdl/reachability.hpp"
#include "platform/sdl/sdl_device.hpp"

using platform::AppOptions;
using platform::SdlDevice;

TEST(LanguageCode, TakesThePrimaryLanguageOfALocale) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {
        {"ja", "ja"}, {"ja_JP", "ja"}, {"ja-JP", "ja"}, {"JA", "ja"}, {"en_GB.UTF-8", "en"},
        {"fil", "fil"}, {"", ""}, {"C", ""}, {"x1", ""}, {"english", ""},
    };
    // The code is the part before the first separator, in lower case, and must be two or three
    // letters long. "C" is too short, "english" too long and "x1" has a digit, so they give an
    // empty string, which callers take as unusable.
    for (const Case& c : cases) EXPECT_EQ(platform::languageCode(c.locale), c.code) << c.locale;
}

TEST(PreferredLanguage, IsTheFirstUsableLocaleOrEnglish) {
    // SDL ends a locale list with an entry whose language is null; the order is the user's
    // preference.
    SDL_Locale japanese[] = {{"ja", "JP"}, {"en", "US"}, {nullptr, nullptr}};
    // "C" yields no language code, so the search must go on to the second entry instead of falling
    // back to English.
    SDL_Locale oddFirst[] = {{"C", nullptr}, {"fr", "FR"}, {nullptr, nullptr}};
    SDL_Locale none[] = {{nullptr, nullptr}};
    EXPECT_EQ(platform::preferredLanguage(japanese), "ja");
    EXPECT_EQ(platform::preferredLanguage(oddFirst), "fr");
    EXPECT_EQ(platform::preferredLanguage(none), "en");
    // SDL returns a null list when it cannot tell the locales, so null must be accepted like an
    // empty list.
    EXPECT_EQ(platform::preferredLanguage(nullptr), "en");
}

TEST(SdlDevice, LangAndOfflineOptionsOverrideTheSystem) {
    AppOptions o;
    o.lang = "ja-JP";
    o.offline = true;
    int probes = 0;
    // The comma counts the call and then answers "online". NotReachable can therefore come only
    // from the offline option, and the count shows that the system was not even asked.
    SdlDevice device(o, {}, [&] { return ++probes, true; });
    EXPECT_EQ(device.systemLanguage(), "ja");
    EXPECT_EQ(device.internetReachability(), engine::Reachability::NotReachable);
    EXPECT_EQ(probes, 0);
}

TEST(SdlDevice, AsksTheSystemAboutTheNetworkAtMostOnceASecond) {
    int probes = 0;
    SdlDevice device(AppOptions{}, {}, [&] { return ++probes, true; });
    // Sixty calls in a row take far less than a second, so the first answer has to be kept and
    // reused for the rest.
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_EQ(device.internetReachability(), engine::Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(probes, 1);
}

TEST(SdlDevice, OpensOnlyHttpsLinks) {
    std::vector<std::string> handedOn;
    // Takes the place of the system's link opener, so the test sees what would be opened without
    // starting a browser.
    SdlDevice device(AppOptions{}, [&](const std::string& url, std::string&) {
        handedOn.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTPS://example.com/", true},
        {"http://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"", false},
    };
    engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(device.openURL(c.url), c.opened) << c.url;
    // Accepted links are passed on exactly as given, upper-case scheme included, and refused ones
    // never reach the opener.
    EXPECT_EQ(handedOn, (std::vector<std::string>{"https://example.com/privacy", "HTTPS://example.com/"}));
    EXPECT_TRUE(log.contains("refused to open a link that is not https: http://example.com/"));
}

TEST(SdlDevice, ALinkTheSystemCannotOpenIsAnErrorLine) {
    // The opener reports failure by returning false and putting the reason in `error`, which must
    // end up in the log line after the link.
    SdlDevice device(AppOptions{}, [](const std::string&, std::string& error) {
        error = "no browser";
        return false;
    });
    engine::LogCapture log;
    EXPECT_FALSE(device.openURL("https://example.com/"));
    EXPECT_TRUE(log.contains("cannot open https://example.com/: no browser"));
}

TEST(SdlDevice, WithoutSensorsTheDeviceLiesFlatAndStill) {
    SdlDevice device(AppOptions{});
    // The values below describe a device without a sensor, so on a machine that has one the test
    // stops here.
    ASSERT_FALSE(device.hasAccelerometer());
    engine::Vec3 a = device.acceleration();
    EXPECT_FLOAT_EQ(a.x, 0);
    EXPECT_FLOAT_EQ(a.y, 0);
    // Lying flat, the device feels gravity as one unit along negative z.
    EXPECT_FLOAT_EQ(a.z, -1);
    // Enabling a gyro that is not there must be harmless and leave the rate at zero.
    device.setGyroEnabled(true);
    EXPECT_FLOAT_EQ(device.gyroRotationRateUnbiased().y, 0);
}

TEST(DefaultRoute, IsFoundInTheKernelsRoutingTables) {
    // The IPv4 table starts with this heading line, so a table holding nothing else has no route.
    const char* header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    struct Case {
        const char* what;
        std::string table;
        bool found;
    } v4[] = {
        {"a default route", std::string(header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"only the local net", std::string(header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         false},
        {"a default route that is down", std::string(header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"an empty table", header, false},
        {"garbage", "not a table\n\x01\x02", false},
    };
    // A default route has destination and mask zero and the lowest flag bit, "up", set. Flags 0003
    // pass, while 0002 has a gateway but is not up. Text that does not parse counts as no route.
    for (const Case& c : v4) EXPECT_EQ(platform::hasDefaultRouteV4(c.table), c.found) << c.what;

    // The IPv6 table has no heading. Its first two columns are destination and prefix length in
    // hex, so 40 means 64 bits.
    Case v6[] = {
        {"a default route", "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                            "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n",
         true},
        {"the loopback's unreachable default", "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                               "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n",
         false},
        {"a prefix route", "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
                           "00000000000000000000000000000000 00000100 00000001 00000000 00000001 eth0\n",
         false},
    };
    // The loopback row also has a zero destination and prefix, so those alone are not enough: the
    // kernel keeps such a reject entry even with no network, and it must not count as a
    // connection.
    for (const Case& c : v6) EXPECT_EQ(platform::hasDefaultRouteV6(c.table), c.found) << c.what;
}
