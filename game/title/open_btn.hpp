#pragma once
// The opening: a two-tap introduction over the game scene, shown once per save. The first
// tap opens the letter, the second shows how to look around; two seconds later the panel
// goes and "Gotopening" keeps it away.
#include "engine/component.hpp"
#include "engine/reflect.hpp"
#include "engine/routine.hpp"

namespace game {

class OpenBtn : public engine::Component {
public:
    static constexpr const char* kTypeName = "OpenBtn";
    static void describe(engine::Describe<OpenBtn>& d);

    engine::SceneObject* openPanel = nullptr;
    engine::SceneObject* Opentext = nullptr;
    engine::SceneObject* openBtn = nullptr;
    engine::SceneObject* openBtn2 = nullptr;
    engine::SceneObject* open1 = nullptr;
    engine::SceneObject* open2 = nullptr;
    engine::SceneObject* open3 = nullptr;

    void start() override;
    void PushopenBtn();
    void PushopenBtn2();
    engine::Routine coroutineA();
};

}  // namespace game
