// The offline panel on the title screen and in the game: shown in the frame after the device
// loses its internet connection, hidden in the frame after it has one again, mobile data as
// much as a local network.
#include <string>

#include "engine/device.hpp"
#include "tests/game/game_scene_fixture.hpp"

namespace {

using engine::Reachability;
using OfflinePanelTest = gametest::GameSceneTest;

struct Step {
    Reachability reachability;
    bool shown;
};

// In this order, so that mobile data is met both coming from no connection and going to it.
const Step kSteps[] = {
    {Reachability::ViaCarrierDataNetwork, false},
    {Reachability::NotReachable, true},
    {Reachability::ViaCarrierDataNetwork, false},
    {Reachability::ViaLocalAreaNetwork, false},
    {Reachability::NotReachable, true},
    {Reachability::ViaLocalAreaNetwork, false},
};

const char* name(Reachability r) {
    switch (r) {
    case Reachability::NotReachable: return "no connection";
    case Reachability::ViaCarrierDataNetwork: return "mobile data";
    case Reachability::ViaLocalAreaNetwork: return "a local network";
    }
    return "?";
}

}  // namespace

TEST_F(OfflinePanelTest, ShowsOnlyWithoutAnyConnection) {
    for (const char* sceneName : {"TitleScene", "MAPLEATTIC"}) {
        stopGame();
        startGame(sceneName);
        for (const Step& step : kSteps) {
            SCOPED_TRACE(std::string(sceneName) + " on " + name(step.reachability));
            device_.reachability = step.reachability;
            app_->engine().frame(1.0 / 60);
            EXPECT_EQ(object("networkPanel").activeInHierarchy(), step.shown);
        }
    }
}
