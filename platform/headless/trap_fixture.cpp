// A two-room house with faults planted in it, for the tests of the monkey and of the
// restart replay (tests/data/scenes/Trap*): each must find its fault, name it and say how
// it got there. Linked into the tests and the QA build only, as the harness's other test
// behaviours are.
#include "engine/components.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/reflect.hpp"
#include "engine/save_store.hpp"

namespace {

using engine::SceneObject;

class HarnessTrap : public engine::Component {
public:
    static constexpr const char* kTypeName = "HarnessTrap";

    SceneObject* RoomA = nullptr;
    SceneObject* RoomB = nullptr;
    SceneObject* ArrowA = nullptr;    // room A's way on; saved with the scene
    SceneObject* Trapdoor = nullptr;  // hides itself and the arrow: nothing left to tap

    // A start after Break logs an error, as a start-up rule that trips on a saved key would.
    void start() override {
        if (engine().save().keyExists("Gotbroken")) engine::logError("trap: the saved key breaks the start");
    }

    void PushtoB() {
        RoomA->hide();
        RoomB->show();
    }
    void PushtoA() {
        RoomB->hide();
        RoomA->show();
    }
    // The fault of a way on that forgets to hide the view it leaves.
    void PushtoBleaving() { RoomB->show(); }
    void Grumble() { engine::logError("trap: grumble"); }
    void Shut() {
        ArrowA->hide();
        Trapdoor->hide();
    }
    void Break() { engine().save().setKey("Gotbroken"); }

    static void describe(engine::Describe<HarnessTrap>& d) {
        BIND_FIELD(d, RoomA);
        BIND_FIELD(d, RoomB);
        BIND_FIELD(d, ArrowA);
        BIND_FIELD(d, Trapdoor);
        BIND_HANDLER(d, PushtoB);
        BIND_HANDLER(d, PushtoA);
        BIND_HANDLER(d, PushtoBleaving);
        BIND_HANDLER(d, Grumble);
        BIND_HANDLER(d, Shut);
        BIND_HANDLER(d, Break);
    }
};
REGISTER_COMPONENT(HarnessTrap)

}  // namespace
