#pragma once
// The offline panel: on screen in every frame in which the device has no internet, gone in
// the first frame it has. The player cannot put it away while the device is offline.
#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class NetworkManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "NetworkManager";
    static void describe(engine::Describe<NetworkManager>& d);

    engine::SceneObject* networkPanel = nullptr;

    void update() override { CheckNetworkState(); }
    void CheckNetworkState();
};

}  // namespace game
