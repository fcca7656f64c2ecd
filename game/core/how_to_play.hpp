#pragma once
// The maple badge in the middle of the top bar opens how to play, as the gear beside it opens
// the settings: the sheet lies over everything until a tap puts it away (Pushhowto).
#include "engine/component.hpp"
#include "engine/reflect.hpp"

namespace game {

class HowToPlay : public engine::Component {
public:
    static constexpr const char* kTypeName = "HowToPlay";
    static void describe(engine::Describe<HowToPlay>& d);

    engine::SceneObject* howto = nullptr;

    void PushhowtoBtn();
};

}  // namespace game
