#pragma once
// What the game asks of the device. The SDL front end implements it for players; tests and
// the harness use ScriptedDevice, whose every answer a script can set.
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
public:
    virtual ~Device() = default;
    // Two-letter language code of the system ("ja", "en", "fr", ...).
    virtual std::string systemLanguage() const = 0;
    virtual Reachability internetReachability() const = 0;
    // In units of gravity.
    virtual Vec3 acceleration() const = 0;
    virtual void setGyroEnabled(bool on) = 0;
    // Radians per second, bias removed.
    virtual Vec3 gyroRotationRateUnbiased() const = 0;
    // Opens a link in the browser; only https links are opened. True when it was handed on.
    virtual bool openURL(const std::string& url) = 0;
};

// Only https links leave the game.
bool isOpenableLink(const std::string& url);

class ScriptedDevice : public Device {
public:
    std::string language = "en";
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
    Vec3 accel;
    Vec3 rotationRate;
    bool gyroEnabled = false;
    std::vector<std::string> openedUrls;
    bool hasBrowser = true;  // false: no link can be opened, as on a machine without a browser

    std::string systemLanguage() const override { return language; }
    Reachability internetReachability() const override { return reachability; }
    Vec3 acceleration() const override { return accel; }
    void setGyroEnabled(bool on) override { gyroEnabled = on; }
    Vec3 gyroRotationRateUnbiased() const override { return rotationRate; }
    bool openURL(const std::string& url) override;
};

}  // namespace engine
