#pragma once
// The shipped game scene past its opening, played with taps as a finger gives them: at the
// centre of an object, one frame each.
#include <string>

#include "engine/engine.hpp"
#include "tests/game/game_scene_fixture.hpp"

namespace gametest {

class PlayedSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        object("openPanel").hide();
        frame();
    }
    engine::Engine& engine() { return app_->engine(); }
    void frame(double seconds = 1.0 / 60) { engine().frame(seconds); }
    void tap(const std::string& name) {
        engine().tap(object(name.c_str()).worldRect().centre);
        frame();
    }
    // Two taps a tenth of a second apart.
    void doubleTap(const std::string& name) {
        tap(name);
        frame(0.1);
        tap(name);
    }
};

}  // namespace gametest
