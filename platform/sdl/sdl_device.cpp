/*
 * Answers the game's questions about the machine by asking SDL at the moment of each call. The
 * constructor settles the language once and opens the sensors it finds; later readings come from
 * an opened sensor or, without one, from the arrow keys. Reachability goes through the probe with
 * a short-lived cached answer, and links pass a check before the opener gets them. SDL's sensor
 * subsystem has to be initialised before construction, because sensors are not looked for again.
 */
#include "platform/sdl/sdl_device.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log.hpp"
#include "platform/sdl/reachability.hpp"

namespace platform {
namespace {

using engine::Vec3;

bool openWithSdl(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

// -1, 0 or +1 from a pair of arrow keys.
float keyAxis(const Uint8* keys, SDL_Scancode negative, SDL_Scancode positive) {
    if (!keys) return 0;
    // Both keys held cancel out to 0.
    return float(keys[positive] ? 1 : 0) - float(keys[negative] ? 1 : 0);
}

}  // namespace

std::string languageCode(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // Whatever follows the first separator is dropped, so "pt_BR.UTF-8" gives "pt".
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // The length check turns away locale names such as "C" and "POSIX", which pass the letter
    // test.
    return code.size() == 2 || code.size() == 3 ? code : "";
}

std::string preferredLanguage(const SDL_Locale* locales) {
    for (const SDL_Locale* l = locales; l && l->language; ++l) {
        std::string code = languageCode(l->language);
        if (!code.empty()) return code;
    }
    return "en";
}

SdlDevice::SdlDevice(const AppOptions& options, UrlOpener opener, OnlineProbe probe)
    : offline_(options.offline),
      opener_(opener ? std::move(opener) : UrlOpener(openWithSdl)),
      probe_(probe ? std::move(probe) : OnlineProbe(systemLooksOnline)) {
    if (options.lang) {
        language_ = languageCode(*options.lang);
        if (language_.empty()) engine::logError("--lang " + *options.lang + " is no language code; using the system's");
    }
    if (language_.empty()) {
        // May be null, which preferredLanguage turns into "en". The array is a single allocation,
        // freed after the code has been copied out.
        SDL_Locale* locales = SDL_GetPreferredLocales();
        language_ = preferredLanguage(locales);
        SDL_free(locales);
    }
    openSensors();
}

SdlDevice::~SdlDevice() {
    if (accel_) SDL_SensorClose(accel_);
    if (gyro_) SDL_SensorClose(gyro_);
}

void SdlDevice::openSensors() {
    if (!SDL_WasInit(SDL_INIT_SENSOR)) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType type = SDL_SensorGetDeviceType(i);
        // The first sensor of a type that opens is kept; if opening fails the pointer stays null
        // and the next one of that type is tried.
        if (type == SDL_SENSOR_ACCEL && !accel_) accel_ = SDL_SensorOpen(i);
        if (type == SDL_SENSOR_GYRO && !gyro_) gyro_ = SDL_SensorOpen(i);
    }
}

engine::Reachability SdlDevice::internetReachability() const {
    if (offline_) return engine::Reachability::NotReachable;
    auto now = std::chrono::steady_clock::now();
    // checked_ forces the first probe whatever the clock reads. The steady clock keeps the
    // interval right when the system time is changed.
    if (!checked_ || now - checkedAt_ >= std::chrono::seconds(1)) {
        online_ = probe_();
        checked_ = true;
        checkedAt_ = now;
    }
    return online_ ? engine::Reachability::ViaLocalAreaNetwork : engine::Reachability::NotReachable;
}

Vec3 SdlDevice::acceleration() const {
    if (accel_) {
        float v[3] = {0, 0, 0};
        SDL_SensorGetData(accel_, v, 3);
        // SDL reports the reaction to gravity in m/s^2 (+z up from a phone lying face up);
        // the game reads gravity itself in g, so a phone lying flat reads (0, 0, -1).
        return {-v[0] / SDL_STANDARD_GRAVITY, -v[1] / SDL_STANDARD_GRAVITY, -v[2] / SDL_STANDARD_GRAVITY};
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float x = keyAxis(keys, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT) * kKeyTilt;
    float y = keyAxis(keys, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP) * kKeyTilt;
    // z completes a vector of length 1, as gravity has on a device at rest: one key gives x = 0.5
    // and z = -0.866, two keys on different axes give z = -0.707. The max keeps the root real
    // should kKeyTilt be raised.
    return {x, y, -std::sqrt(std::max(0.f, 1.f - x * x - y * y))};
}

Vec3 SdlDevice::gyroRotationRateUnbiased() const {
    // Applies to the arrow keys too: they turn nothing until the game enables the gyroscope.
    if (!gyroEnabled_) return {};
    if (gyro_) {
        float v[3] = {0, 0, 0};
        SDL_SensorGetData(gyro_, v, 3);
        return {v[0], v[1], v[2]};
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    return {keyAxis(keys, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP) * kKeyTurn,
            keyAxis(keys, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT) * kKeyTurn, 0};
}

bool SdlDevice::openURL(const std::string& url) {
    if (!engine::isOpenableLink(url)) {
        engine::logError("refused to open a link that is not https: " + url);
        return false;
    }
    std::string error;
    if (opener_(url, error)) return true;
    engine::logError("cannot open " + url + ": " + error);
    return false;
}

}  // namespace platform
