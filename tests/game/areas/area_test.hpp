#pragma once
// The game scene past its opening, for an area's rules: new games on chosen keys, restarts,
// entering a view, holding an item, and one handler's rule checked from a table.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "tests/game/played_scene.hpp"

namespace gametest {

// One rule of a handler: with these keys, these objects shown and hidden, this item held and
// the flag set so before the tap, the tap leaves these objects shown and hidden and records
// this key or none of the area's keys.
struct Rule {
    const char* handler;
    const char* when;
    const char* view;
    std::vector<const char*> keys;
    std::vector<const char*> showBefore, hideBefore;
    const char* held;
    bool game::GameManager::*flag;  // set before the tap, or nullptr
    std::vector<const char*> shows, hides;
    const char* records;
};

class AreaTest : public PlayedSceneTest {
protected:
    // Game time passing, in frames of a twentieth of a second.
    void play(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 20 + 0.5); i < n; ++i) frame(0.05);
    }
    // A new game past its opening, on an empty save.
    void newGame() {
        stopGame();
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
        restart();
    }
    // Ends the app as a kill would and starts it again on the same save, past the opening.
    void restart() {
        restartWith({"Gotopening"});
        object("openPanel").hide();
        frame();
    }
    void enter(const char* view) {
        object("Room1").hide();
        object(view).show();
        frame();
    }
    bool shown(const char* name) { return object(name).activeInHierarchy(); }
    // Where an object stands, as the scene gives local positions, to a hundredth.
    void expectAt(const char* name, float x, float y) {
        EXPECT_NEAR(object(name).localPosition().x, x, 0.01f) << name;
        EXPECT_NEAR(object(name).localPosition().y, y, 0.01f) << name;
    }
    bool active(const char* name) { return object(name).activeSelf(); }
    engine::Animation& animation(const char* name) { return *object(name).get<engine::Animation>(); }
    void hold(const char* item) {
        object((std::string(item) + "_item").c_str()).show();
        frame();
        object((std::string(item) + "toggle").c_str()).get<engine::Toggle>()->setIsOn(true);
        frame();
    }

    // Plays one rule on a new game; `areaKeys` are the keys the area's handlers can record.
    void check(const Rule& r, const std::vector<std::string>& areaKeys) {
        SCOPED_TRACE(std::string(r.handler) + " " + r.when);
        newGame();
        for (const char* k : r.keys) gm_->setKey(k);
        enter(r.view);
        for (const char* o : r.showBefore) object(o).show();
        for (const char* o : r.hideBefore) object(o).hide();
        if (r.held) hold(r.held);
        if (r.flag) gm_->*r.flag = true;

        call(r.handler);
        for (const char* o : r.shows) EXPECT_TRUE(active(o)) << o << " shown";
        for (const char* o : r.hides) EXPECT_FALSE(active(o)) << o << " hidden";
        for (const std::string& k : areaKeys) {
            if (std::ranges::find(r.keys, k) == r.keys.end()) {
                EXPECT_EQ(gm_->has(k), r.records && r.records == k) << k;
            }
        }
    }
};

}  // namespace gametest
