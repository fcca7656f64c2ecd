#include "game/ads/network_manager.hpp"

#include "engine/device.hpp"
#include "engine/engine.hpp"

namespace game {

// No timer and no debounce: the panel follows the device from one frame to the next.
void NetworkManager::CheckNetworkState() {
    networkPanel->setActive(engine().device().internetReachability() == engine::Reachability::NotReachable);
}

void NetworkManager::describe(engine::Describe<NetworkManager>& d) { BIND_FIELD(d, networkPanel); }

}  // namespace game

using game::NetworkManager;
REGISTER_COMPONENT(NetworkManager)
