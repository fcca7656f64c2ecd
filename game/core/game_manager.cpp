#include "game/core/game_manager.hpp"

#include "engine/engine.hpp"
#include "engine/save_store.hpp"

namespace game {

void GameManager::describe(engine::Describe<GameManager>& d) {
#define GM_OBJECT(name) d.field(#name, &GameManager::name);
#define GM_OBJECTS(name) d.field(#name, &GameManager::name);
#define GM_SPRITES(name) d.field(#name, &GameManager::name);
#define GM_TOGGLE(name) d.field(#name, &GameManager::name);
// Flags are listed so that QA tools can read them; the scene never sets them.
#define GM_FLAG(name) d.field(#name, &GameManager::name);
#define GM_FLAG_ON(name) d.field(#name, &GameManager::name);
#define GM_FLAG_KEPT(name) d.field(#name, &GameManager::name);
#define GM_HANDLER(name) d.handler(#name, &GameManager::name);
#include "game/core/game_manager_fields.hpp"

    // Not a value the scene gives: the start-up takes the sound bank from this object's own
    // sources by their order, so a scene that carries too few is refused when it loads.
    d.custom("soundBank", [](GameManager& gm, const engine::json::Node* v, engine::BindContext& ctx) {
        if (v) ctx.error(v->line, "'soundBank' is not set in the scene: it is the object's own sound sources");
        std::size_t n = gm.object().getAll<engine::AudioSource>().size();
        if (n < kSoundBankSize)
            ctx.error(ctx.componentLine(), "GameManager's object carries " + std::to_string(n) + " sound sources; the sound bank needs " +
                                               std::to_string(kSoundBankSize));
    });
}

bool GameManager::has(std::string_view key) const { return engine().save().keyExists(key); }

void GameManager::setKey(std::string_view key) { engine().save().setKey(key); }

void GameManager::startRoutine(engine::Routine r) { engine().startRoutine(std::move(r)); }

}  // namespace game

using game::GameManager;
REGISTER_COMPONENT(GameManager)
