#pragma once
// The device as the game sees it on a player's machine: the system language, whether the
// internet can be reached, tilt and rotation, and the browser for links.
//
// Tilt and rotation come from SDL's sensor API where the device has an accelerometer and a
// gyroscope. A desktop has neither, so there the arrow keys stand in: left/right tilt the
// device about its long axis and turn it about its vertical axis, up/down tilt and turn it
// forwards and backwards.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/device.hpp"
#include "platform/options.hpp"

namespace platform {

// "ja_JP", "ja-JP", "JA" -> "ja"; "" for something that is no language code.
std::string languageCode(std::string_view locale);
// The first usable entry of SDL's preferred locales (terminated by a null language), else "en".
std::string preferredLanguage(const SDL_Locale* locales);

class SdlDevice : public engine::Device {
public:
    // Hands a link to the system; false with `error` filled if the system refused it.
    using UrlOpener = std::function<bool(const std::string& url, std::string& error)>;
    using OnlineProbe = std::function<bool()>;

    static constexpr float kKeyTilt = 0.5f;  // g, about 30 degrees
    static constexpr float kKeyTurn = 1.0f;  // rad/s

    // Empty opener / probe: SDL_OpenURL and the operating system's network state.
    explicit SdlDevice(const AppOptions& options, UrlOpener opener = {}, OnlineProbe probe = {});
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    std::string systemLanguage() const override { return language_; }
    engine::Reachability internetReachability() const override;
    engine::Vec3 acceleration() const override;
    void setGyroEnabled(bool on) override { gyroEnabled_ = on; }
    engine::Vec3 gyroRotationRateUnbiased() const override;
    bool openURL(const std::string& url) override;

    bool hasAccelerometer() const { return accel_ != nullptr; }
    bool hasGyroscope() const { return gyro_ != nullptr; }

private:
    void openSensors();

    std::string language_;
    bool offline_;
    UrlOpener opener_;
    OnlineProbe probe_;
    SDL_Sensor* accel_ = nullptr;
    SDL_Sensor* gyro_ = nullptr;
    bool gyroEnabled_ = false;
    // The offline panel asks every frame; the system is asked at most once a second.
    mutable std::chrono::steady_clock::time_point checkedAt_{};
    mutable bool online_ = false;
    mutable bool checked_ = false;
};

}  // namespace platform
