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
#define GM_NUMBERS(name, length)
#define GM_CONST(name, value)
#define GM_HANDLER(name) d.handler(#name, &GameManager::name);
#define GM_ROUTINE(name)
#include "game/core/game_manager_fields.hpp"
#include "game/core/game_manager_undef.hpp"
}

bool GameManager::has(std::string_view key) const { return engine().save().keyExists(key); }

void GameManager::setKey(std::string_view key) { engine().save().setKey(key); }

void GameManager::startRoutine(engine::Routine r) { engine().startRoutine(std::move(r)); }

}  // namespace game

using game::GameManager;
REGISTER_COMPONENT(GameManager)
