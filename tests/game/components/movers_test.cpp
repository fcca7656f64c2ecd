// The tilt-steered ships, the gyroscope mover, the drag follower and the box clamp: what each
// does to its object's position, and the ships' body before and after their first frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/components.hpp"
#include "game/components/drag2.hpp"
#include "game/components/gyro.hpp"
#include "game/components/spaceship.hpp"
#include "game/components/spaceship2.hpp"
#include "game/components/spaceship3.hpp"
#include "game/components/stayinside.hpp"
#include "tests/engine/engine_fixture.hpp"

namespace {

using enginetest::addObject;

// The movers' numbers are mover units of 80 canvas units each.
constexpr float kUnit = 80;

// One object with the component under test, in a scene of its own.
class MoverTest : public ::testing::Test {
protected:
    engine::SceneObject* build(const std::function<void(engine::SceneObject&)>& attach) {
        fx.defineScene("S", [&](engine::Scene& s) {
            mover = addObject(s.root(), "mover");
            attach(*mover);
        });
        EXPECT_TRUE(fx.engine().loadSceneNow("S"));
        return mover;
    }
    enginetest::EngineFixture fx;
    engine::SceneObject* mover = nullptr;
};

struct Ship {
    const char* name;
    float speed;
    // Attaches the ship and its body; gives the ship as a tilt mover.
    std::function<game::TiltMover*(engine::SceneObject&)> attach;
};

template <class T>
game::TiltMover* attachShip(engine::SceneObject& o) {
    engine::addComponent<engine::Rigidbody2D>(o)->velocity = {7, 5};  // a push from before
    return engine::addComponent<T>(o);
}

const Ship kShips[] = {
    {"Spaceship", 2 * kUnit, attachShip<game::Spaceship>},
    {"Spaceship2", 3 * kUnit, attachShip<game::Spaceship2>},
    {"Spaceship3", 2 * kUnit, attachShip<game::Spaceship3>},
};

}  // namespace

// The physics step of the first frame comes before that frame's tilt reading: the body stands
// still, however it was moving, until the second frame.
TEST_F(MoverTest, AShipStandsUntilItsFirstFrameHasReadTheTilt) {
    for (const Ship& ship : kShips) {
        SCOPED_TRACE(ship.name);
        game::TiltMover* mover = nullptr;
        build([&](engine::SceneObject& o) { mover = ship.attach(o); });
        auto* body = this->mover->get<engine::Rigidbody2D>();
        fx.device_.accel = {0.5f, -1, 0};

        fx.engine().frame(engine::kFixedStep);
        EXPECT_EQ(body->velocity, (engine::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(mover->dirX, 0.5f * ship.speed);

        fx.engine().frame(engine::kFixedStep);
        EXPECT_EQ(body->velocity, (engine::Vec2{0.5f * ship.speed, 0})) << "sideways only";
    }
}

TEST_F(MoverTest, AShipPushedPastTheEdgeIsBackOnItByTheNextFrame) {
    struct Push {
        engine::Vec2 to, expected;
    };
    const Push pushes[] = {{{10 * kUnit, 3}, {4 * kUnit, 3}},
                           {{-6.5f * kUnit, -2}, {-4 * kUnit, -2}},
                           {{3.5f * kUnit, 1}, {3.5f * kUnit, 1}}};
    for (const Ship& ship : kShips) {
        for (const Push& p : pushes) {
            SCOPED_TRACE(std::string(ship.name) + " pushed to x " + std::to_string(p.to.x));
            build([&](engine::SceneObject& o) { ship.attach(o); });
            fx.engine().frame(engine::kFixedStep);  // starts the ship, which stops the old push
            mover->setPosition(p.to);
            fx.engine().frame(1.0 / 60);
            EXPECT_EQ(mover->position(), p.expected);
        }
    }
}

TEST_F(MoverTest, StayinsideKeepsItsObjectInItsBox) {
    struct Case {
        engine::Vec2 from, expected;
    };
    // In mover units, then scaled: the box runs from -2 to 2 across and from -1.6 to 4 up.
    const Case unitCases[] = {
        {{0, 0}, {0, 0}},       {{3, 0}, {2, 0}},     {{-3, 1}, {-2, 1}},
        {{1, 5}, {1, 4}},       {{1, -2}, {1, -1.6f}}, {{-9, -9}, {-2, -1.6f}},
    };
    std::vector<Case> cases;
    for (const Case& c : unitCases) cases.push_back({c.from * kUnit, c.expected * kUnit});
    build([](engine::SceneObject& o) { engine::addComponent<game::Stayinside>(o); });
    for (const Case& c : cases) {
        mover->setPosition(c.from);
        fx.engine().frame(1.0 / 60);
        EXPECT_NEAR(mover->position().x, c.expected.x, 0.001f) << c.from.x << ", " << c.from.y;
        EXPECT_NEAR(mover->position().y, c.expected.y, 0.001f) << c.from.x << ", " << c.from.y;
    }
}

TEST(GyroRounding, RatesAreReadToATenthWithHalvesToEven) {
    struct Case {
        float rate, expected;
    };
    const Case cases[] = {{0.25f, 0.2f}, {0.75f, 0.8f}, {-0.25f, -0.2f}, {0.26f, 0.3f},
                          {0.04f, 0.0f}, {1.449f, 1.4f}, {-0.96f, -1.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(game::roundToTenth(c.rate), c.expected) << c.rate;
}

TEST_F(MoverTest, GyroSwitchesTheGyroscopeOnAndStepsSidewaysEachFrame) {
    game::Gyro* gyro = nullptr;
    build([&](engine::SceneObject& o) { gyro = engine::addComponent<game::Gyro>(o); });
    gyro->shiftModofier = 2;
    mover->setLocalPosition({10, 20});
    fx.device_.rotationRate = {3, 0.46f, -1};  // only the turn about the vertical axis counts

    fx.engine().frame(1.0 / 60);
    EXPECT_TRUE(fx.device_.gyroEnabled);
    fx.engine().frame(1.0 / 60);
    EXPECT_FLOAT_EQ(mover->localPosition().x, 10 + 2 * 2 * 0.5f);
    EXPECT_FLOAT_EQ(mover->localPosition().y, 20);
}

TEST_F(MoverTest, Drag2FollowsTheFingerThroughTheCamera) {
    engine::SceneObject* parent = nullptr;
    fx.defineScene("S", [&](engine::Scene& s) {
        parent = addObject(s.root(), "holder");
        parent->setLocalPosition({100, 0});
        mover = addObject(*parent, "mover");
        mover->setSize({80, 80});
        engine::addComponent<engine::Image>(*mover);
        engine::addComponent<game::Drag2>(*mover);
    });
    ASSERT_TRUE(fx.engine().loadSceneNow("S"));
    fx.engine().screenToWorld = [](engine::Vec2 p) { return engine::Vec2{p.x / 10, -p.y / 10}; };
    fx.engine().frame(1.0 / 60);

    fx.engine().pointerDown({100, 0}, {1000, 0});
    fx.engine().pointerMove({0, 0}, {300, -200});
    fx.engine().frame(1.0 / 60);
    EXPECT_EQ(mover->position(), (engine::Vec2{30, 20}));
    fx.engine().pointerUp({0, 0}, {300, -200});
    fx.engine().frame(1.0 / 60);
}
